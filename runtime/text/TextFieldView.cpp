// Which part of a field's text shows, and how: scrolling, selection and painting.

#include "runtime/text/TextField.h"

#include "runtime/render/Canvas.h"
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr Millis blinkPeriod = 500;
constexpr double caretWidth = 1;
constexpr double borderWidth = 1;
/// Translucent, so that both light and dark text can be read on it.
constexpr QRgb selectionColor = 0x803399FF;

void paintBorder(QPainter& painter, const QRectF& box, QColor color) {
    constexpr double inset = borderWidth / 2;
    painter.setPen(QPen(color, borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(inset, inset, -inset, -inset));
}

} // namespace

void TextField::setScrollV(int line) {
    setLook(scrollV_, std::clamp(line, 1, maxScrollV()));
}

int TextField::maxScrollV() const {
    return layout().firstLineOfView(numLines() - 1, viewSize().height()) + 1;
}

int TextField::bottomScrollV() const {
    return layout().lastLineOfView(scrollV_ - 1, viewSize().height()) + 1;
}

void TextField::setScrollH(double offset) {
    if (!std::isnan(offset))
        setLook(scrollH_, std::clamp(offset, 0.0, maxScrollH()));
}

double TextField::maxScrollH() const {
    return wordWrap_ ? 0 : std::max(0.0, textWidth() - viewSize().width());
}

QSizeF TextField::viewSize() const {
    return boxSize().shrunkBy({gutter, gutter, gutter, gutter});
}

QPointF TextField::layoutOffset() const {
    return {gutter - scrollH_, gutter - layout().lines()[scrollV_ - 1].top};
}

void TextField::setSelection(int anchor, int caret) {
    anchor_ = std::clamp(anchor, 0, length());
    caret_ = std::clamp(caret, 0, length());
    if (hasFocus_) {
        revealCaret();
        restartBlinking();
    }
}

QRectF TextField::caretBounds() const {
    const TextLayout::Line& line = layout().lines()[layout().lineOfIndex(caret_)];
    return QRectF(line.xOf(caret_), line.top, caretWidth, line.bottom() - line.top)
        .translated(layoutOffset());
}

void TextField::revealCaret() {
    const int line = layout().lineOfIndex(caret_);
    setScrollV(std::clamp(scrollV_ - 1, layout().firstLineOfView(line, viewSize().height()), line) + 1);
    const double x = layout().lines()[line].xOf(caret_);
    setScrollH(std::min(x, std::max(scrollH_, x - viewSize().width())));
}

void TextField::focusChanged(bool hasFocus) {
    hasFocus_ = hasFocus;
    restartBlinking();
}

void TextField::restartBlinking() {
    blinking_.cancel();
    caretShown_ = hasFocus_ && isInput();
    if (caretShown_)
        blinking_ = every(blinkPeriod, [this] { setLook(caretShown_, !caretShown_); });
    invalidate();
}

void TextField::paintContent(Canvas& canvas) const {
    QPainter& painter = canvas.painter();
    const QRectF box = contentBounds();
    if (background_)
        painter.fillRect(box, QColor::fromRgb(backgroundColor_));

    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintLines(painter);
    if (caretShown_) {
        const TextStyle& style = caret_ > 0 ? content_.styleAt(caret_ - 1) : defaultFormat_;
        painter.fillRect(caretBounds(), QColor::fromRgb(*style.color));
    }
    painter.restore();

    if (border_)
        paintBorder(painter, box, QColor::fromRgb(borderColor_));
}

void TextField::paintLines(QPainter& painter) const {
    const QPointF offset = layoutOffset();
    const int first = scrollV_ - 1;
    const int last = std::max(first, layout().lineAt(viewSize().height() + gutter - offset.y()));
    for (int index = first; index <= last; ++index) {
        const TextLayout::Line& line = layout().lines()[index];
        if (hasFocus_ && anchor_ != caret_) {
            const QRectF selected(QPointF(line.xOf(anchor_), line.top),
                                  QPointF(line.xOf(caret_), line.bottom()));
            painter.fillRect(selected.normalized().translated(offset), QColor::fromRgba(selectionColor));
        }
        line.paint(painter, offset);
    }
}

} // namespace rt
