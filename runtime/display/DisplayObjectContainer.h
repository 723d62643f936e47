#pragma once

#include "runtime/display/InteractiveObject.h"

namespace rt {

/// A display object that owns children. An empty child, a stranger or an index out of range throws an Error.
class DisplayObjectContainer : public InteractiveObject {
public:
    /// Takes the child from its former parent. One that is already here is only moved, without events.
    virtual Ref<DisplayObject> addChild(Ref<DisplayObject> child);
    virtual Ref<DisplayObject> addChildAt(Ref<DisplayObject> child, int index);
    virtual Ref<DisplayObject> removeChild(Ref<DisplayObject> child);
    virtual Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();

    /// Makes an object and adds it on top.
    template <class T, class... Args>
    Ref<T> addNew(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Back to front, as a snapshot: the tree may be changed while it is walked.
    std::vector<Ref<DisplayObject>> children() const { return children_; }
    std::span<const Ref<DisplayObject>> childSpan() const final { return children_; }
    Ref<DisplayObject> getChildAt(int index) const;
    /// The hindmost child of that name; empty when there is none.
    Ref<DisplayObject> getChildByName(const QString& name) const;
    int getChildIndex(const Ref<DisplayObject>& child) const;
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    /// True for the container itself and for all its descendants.
    bool contains(const Ref<DisplayObject>& object) const;

    /// When false, the container takes the mouse in place of its descendants.
    bool mouseChildren() const { return mouseChildren_; }
    virtual void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool enabled) { tabChildren_ = enabled; }

    /// The visible descendants whose own content lies under the global point, back to front.
    std::vector<Ref<DisplayObject>> getObjectsUnderPoint(QPointF point) const;

protected:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    void sever() override;
    /// Drops the children whose domain has closed.
    void forgetClosedDomains() override;

private:
    void insert(const Ref<DisplayObject>& child, int index);
    void detach(const Ref<DisplayObject>& child);
    void unlink(const Ref<DisplayObject>& child);
    void noteChildrenChange();
    static void announceArrival(const Ref<DisplayObject>& object);
    static void announceDeparture(const Ref<DisplayObject>& object);
    static void forgetStage(DisplayObject& object);

    std::vector<Ref<DisplayObject>> children_;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

} // namespace rt
