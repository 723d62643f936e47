/*
 * Keeps the ordered list of children in step with their `parent_` pointers, and tells objects when
 * they come onto the stage or leave it. `insert` is the way in; `detach` is the way out and
 * announces the departure before it calls `unlink`, which runs no listeners. Listeners may
 * rearrange the tree in the middle of these steps, so parents are checked again after events and
 * the container holds a reference to itself. `knowsStage_` records what an object was last told,
 * which prevents repeated announcements.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include "runtime/core/DefineClass.h"
#include "runtime/display/HitTest.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

using Self = DisplayObjectContainer;

const auto registration =
    defineClass<DisplayObjectContainer, InteractiveObject>(runtimeUnit, "runtime.DisplayObjectContainer")
        .property("numChildren", &Self::numChildren)
        .property("mouseChildren", &Self::mouseChildren, &Self::setMouseChildren)
        .property("tabChildren", &Self::tabChildren, &Self::setTabChildren)
        .method("addChild", &Self::addChild)
        .method("addChildAt", &Self::addChildAt)
        .method("removeChild", &Self::removeChild)
        .method("removeChildAt", &Self::removeChildAt)
        .method("getChildAt", &Self::getChildAt)
        .method("getChildByName", &Self::getChildByName)
        .method("getChildIndex", &Self::getChildIndex)
        .method("setChildIndex", &Self::setChildIndex)
        .method("contains", &Self::contains);

// Accepts 0 to `count` - 1. `addChildAt` passes one more than the number of children, so with
// three of them place 3, after the last, is valid and 4 throws.
void requireIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw Error("RangeError", errors::outOfRange,
                    format("There is no place {} among the children.", index));
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may outlive the container through other references, and their plain pointers must
    // not dangle.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

Ref<DisplayObject> DisplayObjectContainer::addChild(Ref<DisplayObject> child) {
    insert(child, numChildren());
    return child;
}

Ref<DisplayObject> DisplayObjectContainer::addChildAt(Ref<DisplayObject> child, int index) {
    requireIndex(index, numChildren() + 1);
    insert(child, index);
    return child;
}

Ref<DisplayObject> DisplayObjectContainer::removeChild(Ref<DisplayObject> child) {
    // `getChildIndex` throws for an object that is not a direct child, before any listener has
    // run.
    detach(getChildAt(getChildIndex(child)));
    return child;
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    const Ref<DisplayObject> child = getChildAt(index);
    detach(child);
    return child;
}

void DisplayObjectContainer::removeChildren() {
    const Ref<DisplayObjectContainer> keepAlive = this;
    for (const auto& child : children()) {
        // A listener of an earlier child may have moved this one elsewhere, where it is to stay.
        if (child->parent_ == this)
            detach(child);
    }
}

Ref<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    requireIndex(index, numChildren());
    return children_[index];
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(const QString& name) const {
    // The first match from the back wins when names repeat; without a match the result is null.
    const auto found =
        std::ranges::find_if(children_, [&](const auto& child) { return child->name() == name; });
    return found == children_.end() ? nullptr : *found;
}

int DisplayObjectContainer::getChildIndex(const Ref<DisplayObject>& child) const {
    // Checking the parent is enough for the search below to succeed, since the list and `parent_`
    // change together.
    if (child->parent_ != this)
        throw Error("ArgumentError", errors::badArgument, "The object is not a child of this container.");
    return static_cast<int>(std::find(children_.begin(), children_.end(), child) - children_.begin());
}

void DisplayObjectContainer::setChildIndex(const Ref<DisplayObject>& child, int index) {
    const auto from = children_.begin() + getChildIndex(child);
    requireIndex(index, numChildren());
    const auto to = children_.begin() + index;
    if (from == to)
        return;
    // The others keep their order, and `index` is the place after the move: in A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    noteChildrenChange();
}

bool DisplayObjectContainer::contains(const Ref<DisplayObject>& object) const {
    // Climbs from the object, so any depth counts, the container contains itself, and null gives
    // false.
    const DisplayObject* node = object.get();
    while (node && node != this)
        node = node->parent_;
    return node != nullptr;
}

std::vector<Ref<DisplayObject>> DisplayObjectContainer::getObjectsUnderPoint(QPointF point) const {
    std::vector<Ref<DisplayObject>> found;
    collectObjectsUnder(*this, globalToLocal(point), found);
    return found;
}

void DisplayObjectContainer::insert(const Ref<DisplayObject>& child, int index) {
    // A listener may drop the last outside reference to this container while the method is still
    // at work.
    const Ref<DisplayObjectContainer> keepAlive = this;
    // Refuses this container and its ancestors as the child, since the upward walks through
    // `parent_` would then never end.
    const auto refuseLoop = [&] {
        for (const DisplayObject* node = this; node; node = node->parent_) {
            if (child == node)
                throw Error("ArgumentError", errors::badArgument, "An object cannot be added to itself.");
        }
    };
    // Checked before the child leaves its former parent, so a refused call changes nothing.
    refuseLoop();
    if (const auto former = child->parent(); former && former != this) {
        former->detach(child);
        // Its listeners have run, and may have put it anywhere.
        refuseLoop();
        // This time without events: no listener can run between the second check and the
        // insertion.
        if (const auto latest = child->parent(); latest && latest != this)
            latest->unlink(child);
    }
    // A child that is already here is just moved, with no "added" event. With three children,
    // `addChild` passes 3, which is limited to 2, the last place.
    if (child->parent_ == this)
        return setChildIndex(child, std::min(index, numChildren() - 1));

    // Limited again, because listeners may have removed children since the index was checked.
    children_.insert(children_.begin() + std::min(index, numChildren()), child);
    child->parent_ = this;
    noteChildrenChange();
    // Sent once the child is fully linked, so the event can bubble up. Its listeners may take the
    // child away again, which `announceArrival` notices by looking for the stage.
    child->dispatchEvent(child->make<Event>(Event::ADDED, EventFlags{.bubbles = true}));
    announceArrival(child);
}

void DisplayObjectContainer::detach(const Ref<DisplayObject>& child) {
    const Ref<DisplayObjectContainer> keepAlive = this;
    // Announced while the child is still linked, so its listeners can still reach the stage and
    // its parents.
    if (stage())
        announceDeparture(child);
    // A listener may have removed or moved the child already.
    if (child->parent_ == this)
        unlink(child);
}

void DisplayObjectContainer::unlink(const Ref<DisplayObject>& child) {
    std::erase(children_, child);
    child->parent_ = nullptr;
    forgetStage(*child);
    noteChildrenChange();
}

void DisplayObjectContainer::noteChildrenChange() {
    // `tellAncestors` begins above this container, so its own counter is raised here.
    ++revisions_.descendants;
    tellAncestors();
}

// Listeners may rearrange the tree meanwhile, so each object's own state decides whether it is told.
void DisplayObjectContainer::announceArrival(const Ref<DisplayObject>& object) {
    if (object->knowsStage_ || !object->stage())
        return;
    // Set before the hook and the event, so that a listener that adds or moves objects does not
    // cause a second announcement.
    object->knowsStage_ = true;
    object->enteredStage();
    object->dispatch(Event::ADDED_TO_STAGE);
    if (const auto container = object.as<DisplayObjectContainer>()) {
        for (const auto& child : container->children())
            announceArrival(child);
    }
}

void DisplayObjectContainer::announceDeparture(const Ref<DisplayObject>& object) {
    // Clears the flag first, so the object is told once even if a listener removes it again.
    if (std::exchange(object->knowsStage_, false)) {
        // Focus is given up while the stage can still be found from the object.
        if (const auto stage = object->stage(); stage && stage->focus() == object)
            stage->setFocus(nullptr);
        object->leavingStage();
        object->dispatch(Event::REMOVED_FROM_STAGE);
    }
    if (const auto container = object.as<DisplayObjectContainer>()) {
        for (const auto& child : container->children()) {
            // Stops for children that a listener has moved away, and altogether once the object
            // itself has been put back on a stage.
            if (!object->knowsStage_ && child->parent_ == object.get())
                announceDeparture(child);
        }
    }
}

// Resets the whole subtree without events, including objects the announcement did not reach; with
// the flag left set, their next arrival would go unannounced.
void DisplayObjectContainer::forgetStage(DisplayObject& object) {
    object.knowsStage_ = false;
    for (const auto& child : object.childSpan())
        forgetStage(*child);
}

void DisplayObjectContainer::sever() {
    InteractiveObject::sever();
    // The list is emptied before the loop, which then works on the old children alone. They lose
    // their parent without any events.
    for (const auto& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        forgetStage(*child);
    }
    noteChildrenChange();
}

void DisplayObjectContainer::forgetClosedDomains() {
    InteractiveObject::forgetClosedDomains();
    for (const auto& child : children()) {
        // These children leave through `unlink`, not `detach`, so no departure is announced to
        // them.
        if (child->isSilenced())
            unlink(child);
    }
}

} // namespace rt
