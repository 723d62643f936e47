// The content, the box and the metrics. Scrolling, selection and painting are in TextFieldView.cpp.

#include "runtime/text/TextField.h"

#include "runtime/text/Markup.h"
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr QChar bullet = u'•';
constexpr double gutters = 2 * TextField::gutter;

// One bullet for each UTF-16 unit, not for each visible character, so that indices in the layout
// are also indices in the content. Styles are kept, as they decide the line heights.
RichText masked(const RichText& content) {
    RichText bullets;
    for (const RichText::Run& run : content.runs())
        bullets.append(QString(run.end - run.begin, bullet), run.style);
    return bullets;
}

/// A length of the parent's in the field's own units; none when there is no such length.
std::optional<double> unscaled(double length, double scale) {
    // A scale of zero gives infinity or NaN, hence no length, and the caller keeps its size. The
    // sign of a mirrored scale does not matter: 100 at scale -2 is 50. Negative lengths become 0.
    const double own = length / std::abs(scale);
    return std::isfinite(own) ? std::optional(std::max(0.0, own)) : std::nullopt;
}

} // namespace

TextField::TextField() : layout_(std::make_unique<TextLayout>()) {}

TextField::~TextField() = default;

void TextField::setText(const QString& text) {
    setContent({text, defaultFormat_});
    // From here on htmlText() answers the escaped text, not markup that no longer belongs to it.
    markup_.reset();
}

QString TextField::htmlText() const {
    return markup_ ? *markup_ : escapeMarkup(text());
}

void TextField::setHtmlText(const QString& markup) {
    setContent(parseMarkup(markup, defaultFormat_));
    markup_ = markup;
}

void TextField::replaceText(int begin, int end, const QString& text) {
    // The end is held at or after the begin: in a text of 5, the range 3 to 1 becomes an insertion
    // at 3.
    begin = std::clamp(begin, 0, length());
    setContent(content_.replaced(begin, std::clamp(end, begin, length()), {text, defaultFormat_}));
    markup_.reset();
}

void TextField::setContent(RichText content) {
    // Equal content keeps the present layout, and costs no new one.
    if (content == content_)
        return;
    content_ = std::move(content);
    // Caret and anchor are only kept inside the text, not moved along with an edit. Whoever edits
    // at the caret has to place it afterwards, as TextEditor does.
    anchor_ = std::min(anchor_, length());
    caret_ = std::min(caret_, length());
    reflow();
}

void TextField::setDefaultTextFormat(const TextStyle& format) {
    defaultFormat_ = defaultFormat_.with(format);
    // Existing characters keep their styles, so only an empty text, which is laid out in the
    // default format, looks different now.
    if (length() == 0)
        reflow();
}

std::pair<int, int> TextField::formatRange(int begin, int end) const {
    // A negative begin means the whole text, and a negative end the one character at begin. In a
    // text of 5, (2, -1) gives 2 to 3, while (9, -1) gives the empty range 5 to 5.
    if (begin < 0)
        return {0, length()};
    begin = std::min(begin, length());
    return {begin, std::clamp(end < 0 ? begin + 1 : end, begin, length())};
}

TextStyle TextField::getTextFormat(int begin, int end) const {
    const auto [from, to] = formatRange(begin, end);
    return from < to ? content_.sharedStyle(from, to) : defaultFormat_;
}

void TextField::setTextFormat(const TextStyle& format, int begin, int end) {
    const auto [from, to] = formatRange(begin, end);
    setContent(content_.restyled(from, to, format));
}

void TextField::setTextColor(unsigned rgb) {
    // The default serves text that is still to come; the characters already there carry their own
    // colour and are changed separately.
    setDefaultTextFormat({.color = rgb});
    setTextFormat({.color = rgb});
}

void TextField::setType(TextFieldType type) {
    if (std::exchange(type_, type) == type)
        return;
    restartBlinking();
    // The type matters to the box: an empty field that fits its text has the height of a line only
    // when it is input.
    reflow();
}

void TextField::setDisplayAsPassword(bool isMasked) {
    if (std::exchange(displayAsPassword_, isMasked) != isMasked)
        reflow();
}

void TextField::setWidth(double width) {
    if (const auto own = unscaled(width, scaleX())) {
        // placedWidth_ is the width that x currently goes with. Setting it too makes reflow()
        // shift x only by what fitting the text adds or takes away.
        size_.setWidth(placedWidth_ = *own);
        reflow();
    }
}

void TextField::setHeight(double height) {
    if (const auto own = unscaled(height, scaleY())) {
        size_.setHeight(*own);
        reflow();
    }
}

void TextField::setAutoSize(TextAutoSize autoSize) {
    if (autoSize == autoSize_)
        return;
    // A field that has had nothing to fit keeps the size that it was given.
    if (length() > 0)
        size_ = boxSize();
    // These two modes never shift x, so placedWidth_ may be out of date. The size taken just
    // above, still under the old mode, becomes the starting point, and a change to Center or Right
    // then begins without a jump.
    if (autoSize_ == TextAutoSize::None || autoSize_ == TextAutoSize::Left)
        placedWidth_ = size_.width();
    autoSize_ = autoSize;
    reflow();
}

void TextField::setWordWrap(bool wrap) {
    if (std::exchange(wordWrap_, wrap) != wrap)
        reflow();
}

void TextField::reflow() {
    // Comes first, because boxSize() below may ask for the layout and must not get the old one.
    layoutIsStale_ = true;
    invalidate();
    // Only these cases need the layout now. All others wait until somebody measures or paints.
    if (autoSize_ == TextAutoSize::Center || autoSize_ == TextAutoSize::Right) {
        const double width = boxSize().width();
        // Growth is turned into the parent's units, in which x is given. A centred field that
        // grows from 100 to 120 at scale 2 grows by 40 there and moves 20 to the left, so its
        // middle stays in place.
        const double growth = (width - std::exchange(placedWidth_, width)) * scaleX();
        setX(x() - (autoSize_ == TextAutoSize::Center ? growth / 2 : growth));
    }
    // A field scrolled to its start cannot be too far down or right, so it is spared the search
    // for the limits.
    if (scrollV_ > 1 || scrollH_ > 0) {
        scrollV_ = std::min(scrollV_, maxScrollV());
        scrollH_ = std::min(scrollH_, maxScrollH());
    }
}

const TextLayout& TextField::layout() const {
    // Clearing the flag here means one arrangement at most between two reflows. The same object is
    // arranged anew each time, so do not hold on to its lines across a change of the field.
    if (std::exchange(layoutIsStale_, false)) {
        TextLayout::Options options{.wrap = wordWrap_, .emptyStyle = defaultFormat_};
        // Without wrapping, a field that fits its text gets no width here, since the text is what
        // decides it.
        if (wordWrap_ || autoSize_ == TextAutoSize::None)
            options.width = size_.width() - gutters;
        layout_->arrange(displayAsPassword_ ? masked(content_) : content_, options);
    }
    return *layout_;
}

QSizeF TextField::boxSize() const {
    if (autoSize_ == TextAutoSize::None)
        return size_;
    // An empty input field still needs room for its caret.
    const double height = isInput() ? layout().height() : textHeight();
    // With word wrap the given width stays and only the height follows the text.
    return {wordWrap_ ? size_.width() : textWidth() + gutters, height + gutters};
}

QRectF TextField::contentBounds() const {
    return {QPointF(), boxSize()};
}

double TextField::textWidth() const {
    // An empty text is laid out too, for the caret's sake, but counts as having no size.
    return length() == 0 ? 0 : layout().width();
}

double TextField::textHeight() const {
    return length() == 0 ? 0 : layout().height();
}

int TextField::numLines() const {
    return layout().lineCount();
}

TextField::LineMetrics TextField::getLineMetrics(int index) const {
    if (index < 0 || index >= numLines())
        throw Error("RangeError", errors::outOfRange, format("The text has no line {}", index));
    const TextLayout::Line& line = layout().lines()[index];
    return {.x = gutter + line.x,
            .width = line.shape->width,
            .height = line.bottom() - line.top + line.leading(),
            .ascent = line.shape->ascent,
            .descent = line.shape->descent,
            .leading = line.leading()};
}

int TextField::getLineIndexOfChar(int index) const {
    // The index after the last character is a place for the caret but not a character, so it gives
    // -1 as well.
    return index < 0 || index >= length() ? -1 : layout().lineOfIndex(index);
}

int TextField::getCharIndexAtPoint(double x, double y) const {
    const QPointF point = QPointF(x, y) - layoutOffset();
    // The answer is used as an index at once, so lineAt has to name a line even for a point
    // outside the text. The test below then turns such points away. The leading under a line still
    // belongs to it.
    const TextLayout::Line& line = layout().lines()[layout().lineAt(point.y())];
    const bool isOnLine = point.y() >= line.top && point.y() < line.bottom() + line.leading() &&
                          point.x() >= line.x && point.x() < line.x + line.shape->width;
    // Asks for the character under the point, not for the nearest gap between two, which a caret
    // would need.
    return isOnLine ? line.indexAt(point.x(), QTextLine::CursorOnCharacter) : -1;
}

std::optional<QRectF> TextField::getCharBoundaries(int index) const {
    const TextLayout::Line& line = layout().lines()[layout().lineOfIndex(index)];
    // Also catches an index outside the text, for which lineOfIndex has named a line that does not
    // hold it.
    if (index < line.begin || index >= line.end)
        return std::nullopt;
    const QRectF box(QPointF(line.xOf(index), line.top), QPointF(line.xOf(index + 1), line.bottom()));
    // In a right-to-left stretch the next index lies further left, which gives the box a negative
    // width until it is normalized.
    return box.normalized().translated(gutter, gutter);
}

} // namespace rt
