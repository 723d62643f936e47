/*
 * Turns changed properties into one display object with a size, a grid and filters. The update
 * step asks which properties changed, rebuilds the display if the link did, and then applies size,
 * grid and filters to it in that order. Each step is virtual and works on the shared display_, so
 * a subclass can replace how the display is made and keep the rest.
 */
#include "framework/ui/image/Image.h"

#include "framework/CodeUnit.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Filters.h"

namespace framework {

namespace {
const auto registration =
    rt::defineClass<Image, Component>(codeUnit, "com.fennick.ui.image.Image")
        .constructor()
        .constant("BITMAP_IMAGE", Image::BITMAP_IMAGE)
        .constant("COMPONENT_IMAGE", Image::COMPONENT_IMAGE)
        .constant("P_frameFilters", Image::P_frameFilters)
        .constant("P_reourceLink", Image::P_reourceLink)
        .constant("P_scale9Grid", Image::P_scale9Grid)
        .property("resourceLink", &Image::resourceLink, &Image::setResourceLink)
        .property("scaleGridString", &Image::scaleGridString, &Image::setScaleGridString)
        .property("filterString", &Image::filterString, &Image::setFilterString)
        .property("frameFilters", nullptr, &Image::setFrameFilters)
        .property("display", &Image::display)
        .method("setFrame", &Image::setFrame);
} // namespace

void Image::setFilterString(const QString& filters) {
    if (filters == filterString_)
        return;
    // The text serves the equality check and the getter; what reaches the update step is the
    // parsed list, as a change of frameFilters.
    filterString_ = filters;
    setFrameFilters(singleton<ComponentFactory>().creatFrameFilters(filters));
}

void Image::setFrame(int frameIndex) {
    // Frames count from 1, so frame 2 takes entry 1. A frame outside the list leaves the present
    // filters in place.
    if (frameIndex >= 1 && frameIndex <= std::ssize(frameFilters_))
        setFilters(frameFilters_[frameIndex - 1]);
}

void Image::dispose() {
    ObjectUtils::release(display_);
    frameFilters_.clear();
    Component::dispose();
}

void Image::addChildren() {
    Component::addChildren();
    if (display_)
        addChild(display_);
}

void Image::onProppertiesUpdate() {
    Component::onProppertiesUpdate();
    // The rebuild must come first, because it marks width and height as changed and updateSize
    // reads those marks in this same pass.
    if (hasChanged(P_reourceLink))
        resetDisplay();
    // No display exists until a link has been set, and the steps below use display_ without a
    // check.
    if (!display_)
        return;
    updateSize();
    if (hasChanged(P_scale9Grid))
        updateScale9Grid();
    // The link counts as well, since a newly made display has not yet been given the first frame's
    // filters.
    if (hasChangedAny({P_frameFilters, P_reourceLink}))
        setDisplayFilters();
}

void Image::resetDisplay() {
    if (const auto previous = std::exchange(display_, nullptr))
        previous->removeFromParent();
    display_ =
        rt::fromValue<rt::Ref<rt::DisplayObject>>(singleton<ComponentFactory>().creatPart(resourceLink_));
    width_ = display_->width();
    height_ = display_->height();
    // The fields were assigned directly, which records no change, so both marks are set by hand.
    markChanged(P_width);
    markChanged(P_height);
}

void Image::setDisplayFilters() {
    if (!frameFilters_.empty())
        display_->setFilters(frameFilters_.front());
}

// The four numbers are edges, not a position and a size: "10,10,90,40" gives a grid 80 wide and 30
// high.
void Image::updateScale9Grid() {
    const QStringList edges = ComponentFactory::parasArgs(scaleGridString_);
    const auto edge = [&edges](int index) { return rt::toNumber(edges.value(index)); };
    display_->setScale9Grid(QRectF(QPointF(edge(0), edge(1)), QPointF(edge(2), edge(3))));
}

void Image::updateSize() {
    if (hasChanged(P_width))
        display_->setWidth(width_);
    if (hasChanged(P_height))
        display_->setHeight(height_);
}

} // namespace framework
