/*
 * Turns property changes into redraws and takes a component apart at the end of its life. A setter
 * marks a name through onPropertiesChanged; invalidate then draws at once, or waits while
 * changeCount_ shows an open batch. draw updates, stacks the children, announces the names and
 * clears them. The optional name set doubles as the sign of life: dispose empties it, and from
 * then on marking and drawing do nothing.
 */
#include "framework/ui/core/Component.h"

#include "framework/CodeUnit.h"
#include "framework/ui/ComponentFactory.h"
#include "framework/ui/ShowTipManager.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/core/DefineClass.h"

#include <algorithm>
#include <cmath>

namespace framework {

namespace {

const auto registration =
    rt::defineClass<Component, rt::Sprite>(codeUnit, "com.fennick.ui.core.Component")
        .constructor()
        .constant("P_height", Component::P_height)
        .constant("P_tipData", Component::P_tipData)
        .constant("P_tipDirction", Component::P_tipDirction)
        .constant("P_tipGap", Component::P_tipGap)
        .constant("P_tipStyle", Component::P_tipStyle)
        .constant("P_width", Component::P_width)
        .constant("DISPOSE", Component::DISPOSE)
        .field("isDie", &Component::isDie)
        .field("isAddToPool", &Component::isAddToPool)
        .property("stylename", &Component::stylename, &Component::setStylename)
        .property("id", &Component::id, &Component::setId)
        .property("groups", &Component::groups)
        .property("displayWidth", &Component::displayWidth)
        .property("displayHeight", &Component::displayHeight)
        .property("tipStyle", &Component::tipStyle, &Component::setTipStyle)
        .property("tipData", &Component::tipData, &Component::setTipData)
        .property("tipDirctions", &Component::tipDirctions, &Component::setTipDirctions)
        .property("tipGapV", &Component::tipGapV, &Component::setTipGapV)
        .property("tipGapH", &Component::tipGapH, &Component::setTipGapH)
        .property("isFollowMouse", &Component::isFollowMouse, &Component::setIsFollowMouse)
        .property("startPoint", &Component::startPoint, &Component::setStartPoint)
        .method("asDisplayObject", &Component::asDisplayObject)
        .method("beginChanges", &Component::beginChanges)
        .method("commitChanges", &Component::commitChanges)
        .method("draw", &Component::draw)
        .method("dispose", &Component::dispose)
        .method("move", &Component::move)
        .method("getMousePosition", &Component::getMousePosition)
        .method("getBitmapdata", &Component::getBitmapdata);

} // namespace

// Two beginChanges calls make the count 2; the first commit lowers it to 1 and draws nothing, the
// second reaches 0 and draws.
void Component::commitChanges() {
    --changeCount_;
    invalidate();
}

void Component::invalidate() {
    if (changeCount_ > 0 || !changedPropeties_)
        return;
    // A commit without a matching begin takes the count to -1; resetting it here keeps the next
    // batch from starting one short.
    changeCount_ = 0;
    draw();
}

// An empty name is not marked but still asks for a redraw. A name that is already marked returns
// early, because its redraw is pending or running.
void Component::onPropertiesChanged(const QString& propName) {
    if (!changedPropeties_ || hasChanged(propName))
        return;
    if (!propName.isEmpty())
        markChanged(propName);
    invalidate();
}

// Setting a new name through onPropertiesChanged during a redraw would start a nested draw, which
// clears the set and leaves the outer one without names. This only adds the name to the redraw
// under way.
void Component::markChanged(const QString& propName) {
    if (changedPropeties_)
        changedPropeties_->insert(propName);
}

bool Component::hasChanged(const QString& propName) const {
    return changedPropeties_ && changedPropeties_->contains(propName);
}

bool Component::hasChangedAny(std::initializer_list<const char*> propNames) const {
    return std::ranges::any_of(propNames, [this](const char* propName) { return hasChanged(propName); });
}

void Component::draw() {
    // Each step runs foreign code that may dispose of the component, which must then stay disposed.
    const rt::Ref keepAlive = this;
    // The set is tested again before each step, since the step before may have disposed of the
    // component.
    if (changedPropeties_)
        onProppertiesUpdate();
    if (changedPropeties_)
        addChildren();
    if (changedPropeties_)
        dispatch<ComponentEvent>(ComponentEvent::PROPERTIES_CHANGED, changedPropeties_);
    // Names are cleared last, so the update, the stacking and the event's listeners can all still
    // ask for them.
    if (changedPropeties_)
        changedPropeties_->clear();
}

void Component::onProppertiesUpdate() {
    // A new size alone does not register the tip again. Both gaps share P_tipGap, while
    // isFollowMouse and startPoint mark no name.
    if (hasChangedAny({P_tipDirction, P_tipGap, P_tipStyle, P_tipData}))
        singleton<ShowTipManager>().addTip(this);
}

void Component::setX(double x) {
    Sprite::setX(rt::roundToInt(x));
    // NaN stands for no position yet, so only the first call fills initX_, with the rounded value:
    // 10.6 is kept as 11.
    if (std::isnan(initX_))
        initX_ = this->x();
    onPosChanged();
}

void Component::setY(double y) {
    Sprite::setY(rt::roundToInt(y));
    if (std::isnan(initY_))
        initY_ = this->y();
    onPosChanged();
}

// The component owns the picture: a refresh releases the one handed out before, and dispose
// releases the last. A change of size or content does not renew it.
rt::Ref<rt::BitmapData> Component::getBitmapdata(bool reflesh) {
    if (reflesh || !bitmapdata_) {
        ObjectUtils::release(bitmapdata_);
        // The fill has an alpha of 0, so what the component does not cover stays transparent.
        bitmapdata_ = make<rt::BitmapData>(rt::toInt(width_), rt::toInt(height_), true, 0x00FF0000);
        bitmapdata_->draw(*this);
    }
    return bitmapdata_;
}

void Component::dispose() {
    const rt::Ref keepAlive = this;
    // This comes first, so setters that run during the rest of the release cannot start a redraw.
    changedPropeties_.reset();
    ObjectUtils::disposeAllChildren(this);
    ObjectUtils::release(bitmapdata_);
    removeFromParent();
    singleton<ShowTipManager>().removeTip(this);
    singleton<ComponentFactory>().removeComponent(id_);
    isDie = true;
    // Listeners of DISPOSE find the component off its parent, out of both managers and with isDie
    // set.
    dispatch(DISPOSE);
}

void Component::sever() {
    // The tip data comes from the caller, so its reference is dropped here along with those of the
    // base class.
    tipData_ = {};
    Sprite::sever();
}

} // namespace framework
