#pragma once

#include "runtime/display/Sprite.h"

namespace rt {
class MouseEvent;
}

namespace standin::client {

/// The window onto a scroll panel's content. It dispatches "change" when it has scrolled.
class ViewPort final : public rt::Sprite {
public:
    rt::Sprite& content() const { return *content_; }
    QRectF getViewSize() const { return {0, 0, extent_.width(), content_->height()}; }
    QRectF getExtentSize() const { return {{0, 0}, extent_}; }
    void setExtent(QSizeF extent);

    QPointF viewPosition() const { return {0, offset_}; }
    /// Held within the content.
    void setViewPosition(QPointF position);

private:
    void construct() override { addChild(content_); }

    rt::Ref<rt::Sprite> content_ = make<rt::Sprite>();
    QSizeF extent_{0, 0};
    double offset_ = 0;
};

/// Scrolls its content vertically, by the wheel or by a press on its bar, but never by a drag.
class ScrollPanel final : public rt::Sprite {
public:
    ViewPort& viewPort() const { return *viewPort_; }
    rt::Sprite& vScrollbar() const { return *bar_; }

    /// Call it again when the content has changed.
    void setSize(QSizeF size);
    void scrollToEnd() { viewPort_->setViewPosition({0, viewPort_->getViewSize().height()}); }

private:
    void construct() override;
    void drawBar();
    void onWheel(rt::MouseEvent& event);
    void onBarPressed(rt::MouseEvent& event);

    rt::Ref<ViewPort> viewPort_ = make<ViewPort>();
    rt::Ref<rt::Sprite> bar_ = make<rt::Sprite>();
};

} // namespace standin::client
