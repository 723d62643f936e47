/*
 * Implements a vertical scroller in which the view port owns the offset and the panel only turns
 * input into positions. Every way of scrolling ends in setViewPosition, which clamps the offset,
 * moves the visible rectangle and dispatches a change. The panel redraws its bar on that event, so
 * no caller has to do it.
 */
#include "standin/client/ScrollPanel.h"

#include "runtime/core/DefineClass.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Widgets.h"

#include <algorithm>

namespace standin::client {
namespace {

constexpr double barWidth = 10;
constexpr double wheelStep = 12;

const auto viewPortClass = rt::defineClass<ViewPort, rt::Sprite>(codeUnit, "com.fennick.ui.controls.ViewPort")
                               .property("viewPosition", &ViewPort::viewPosition, &ViewPort::setViewPosition)
                               .method("getViewSize", &ViewPort::getViewSize)
                               .method("getExtentSize", &ViewPort::getExtentSize);

const auto panelClass =
    rt::defineClass<ScrollPanel, rt::Sprite>(codeUnit, "com.fennick.ui.controls.ScrollPanel")
        .property("viewPort", &ScrollPanel::viewPort)
        .property("vScrollbar", &ScrollPanel::vScrollbar)
        .property("hScrollbar", [](ScrollPanel&) { return rt::Value(); });

} // namespace

void ViewPort::setExtent(QSizeF extent) {
    extent_ = extent;
    // Setting the position again clamps it to the new extent and sends the change that redraws the
    // bar, even if nothing moved.
    setViewPosition(viewPosition());
}

void ViewPort::setViewPosition(QPointF position) {
    // Content 500 high in an extent of 200 allows 0 to 300. For content shorter than the extent
    // the inner max gives 0, as std::clamp must not get an upper bound below the lower one.
    offset_ = std::clamp(position.y(), 0.0, std::max(0.0, content_->height() - extent_.height()));
    setScrollRect(QRectF(viewPosition(), extent_));
    dispatch(rt::Event::CHANGE);
}

void ScrollPanel::construct() {
    addChild(viewPort_);
    addChild(bar_);
    viewPort_->addEventListener(rt::Event::CHANGE, {this, &ScrollPanel::drawBar});
    addEventListener(rt::MouseEvent::MOUSE_WHEEL, {this, &ScrollPanel::onWheel});
    bar_->addEventListener(rt::MouseEvent::MOUSE_DOWN, {this, &ScrollPanel::onBarPressed});
}

void ScrollPanel::setSize(QSizeF size) {
    graphics().clear().beginFill(0x000000, 0.25).drawRect({{0, 0}, size}).endFill();
    bar_->setX(size.width() - barWidth);
    // Comes last because its change event draws the bar to the new height.
    viewPort_->setExtent({size.width() - barWidth, size.height()});
}

void ScrollPanel::drawBar() {
    const double track = viewPort_->getExtentSize().height();
    // The visible part of the content: 200 of 500 gives 0.4, so the thumb is 80 high and, at
    // offset 300, reaches from 120 to 200. Including track keeps the share at 1 or less, and 1.0
    // avoids a division by zero while there is no size.
    const double share = track / std::max({viewPort_->getViewSize().height(), track, 1.0});
    rt::Graphics& bar = bar_->graphics().clear();
    bar.beginFill(0x000000, 0.3).drawRect(0, 0, barWidth, track).endFill();
    bar.beginFill(colors::gold, 0.8)
        .drawRoundRect(2, viewPort_->viewPosition().y() * share, barWidth - 4, track * share, 6)
        .endFill();
}

void ScrollPanel::onWheel(rt::MouseEvent& event) {
    // A positive delta scrolls up: 3 takes 36 off the offset.
    viewPort_->setViewPosition(viewPort_->viewPosition() - QPointF(0, event.delta() * wheelStep));
}

void ScrollPanel::onBarPressed(rt::MouseEvent& event) {
    const double track = viewPort_->getExtentSize().height();
    // Centres the view on the place pressed: at 100 on a track of 200, with content 500 high, the
    // offset becomes 250 - 100 = 150.
    viewPort_->setViewPosition({0, event.localY() / track * viewPort_->getViewSize().height() - track / 2});
}

} // namespace standin::client
