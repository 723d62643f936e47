#include "runtime/text/Paragraph.h"

#include "runtime/text/Fonts.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace rt {

namespace {

constexpr double endlessWidth = 1e6;
/// Words of up to so many characters are laid out at once. A longer one is first tried against the line.
constexpr int longestPlainWord = 64;

QTextOption optionFor(const Paragraph::Source& source) {
    const bool isJustified = source.wrapWidth && source.style.align == TextAlign::Justify;
    QTextOption option(isJustified ? Qt::AlignJustify : Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    option.setWrapMode(source.wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    if (!source.wrapWidth)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    return option;
}

} // namespace

/// The places where a line may end, met in order as the lines move through the text. Each is found once.
class Paragraph::LineBreaks {
public:
    explicit LineBreaks(const QString& text) : text_(text) {}

    /// The first place after `position`; the end of the text when there is none.
    int after(int position) {
        if (!finder_)
            finder_.emplace(QTextBoundaryFinder::Line, text_);
        while (next_ >= 0 && next_ <= position)
            next_ = static_cast<int>(finder_->toNextBoundary());
        return next_ < 0 ? static_cast<int>(text_.size()) : next_;
    }

private:
    QString text_;
    /// Made for the first line that wraps.
    std::optional<QTextBoundaryFinder> finder_;
    int next_ = 0;
};

Paragraph::Paragraph(Source source)
    : source_(std::move(source)), shaped_(source_.content.text(), fontFor(source_.style)) {
    shaped_.setCacheEnabled(true);
    shaped_.setTextOption(optionFor(source_));
    applyStyles();
    LineBreaks breaks(source_.content.text());
    shaped_.beginLayout();
    for (QTextLine glyphs = shaped_.createLine(); glyphs.isValid(); glyphs = shaped_.createLine())
        lines_.push_back(measure(glyphs, breaks));
    shaped_.endLayout();
}

void Paragraph::applyStyles() {
    QList<QTextLayout::FormatRange> ranges;
    for (const RichText::Run& run : source_.content.runs()) {
        QTextCharFormat format;
        format.setFont(fontFor(run.style));
        format.setForeground(QColor::fromRgb(*run.style.color));
        ranges.append({run.begin, run.end - run.begin, format});
    }
    shaped_.setFormats(ranges);
}

Paragraph::Line Paragraph::measure(QTextLine glyphs, LineBreaks& breaks) {
    const TextStyle& style = source_.style;
    Line line{.glyphs = glyphs,
              .leftInset = *style.leftMargin + (lines_.empty() ? *style.indent : 0),
              .rightInset = *style.rightMargin};
    const double room = source_.wrapWidth.value_or(endlessWidth) - line.leftInset - line.rightInset;
    fill(glyphs, std::clamp(room, 0.0, endlessWidth), breaks);
    line.width = glyphs.naturalTextWidth();

    const auto makeRoomFor = [&line](const QFont& font) {
        const QFontMetricsF metrics(font);
        line.ascent = std::max(line.ascent, metrics.ascent());
        line.descent = std::max(line.descent, metrics.descent());
    };
    if (glyphs.textLength() == 0)
        makeRoomFor(shaped_.font());
    // The runs that the line holds, found without going through those before it.
    const auto& runs = source_.content.runs();
    const int end = glyphs.textStart() + glyphs.textLength();
    for (auto run = std::ranges::upper_bound(runs, glyphs.textStart(), {}, &RichText::Run::end);
         run != runs.end() && run->begin < end; ++run)
        makeRoomFor(fontFor(run->style));
    return line;
}

void Paragraph::fill(QTextLine glyphs, double width, LineBreaks& breaks) {
    // Looking for the end of a word, the shaper goes through all of it before it falls back to breaking
    // between letters, and again on each line that the word fills. So a line that begins with a long word
    // is first cut between letters; when the word ends inside it, it is laid out again up to a word's end.
    const int start = glyphs.textStart();
    const int wordEnd = source_.wrapWidth ? breaks.after(start) : start;
    if (wordEnd - start > longestPlainWord) {
        const QTextOption usual = shaped_.textOption();
        QTextOption anywhere = usual;
        anywhere.setWrapMode(QTextOption::WrapAnywhere);
        shaped_.setTextOption(anywhere);
        glyphs.setLineWidth(width);
        shaped_.setTextOption(usual);
        if (wordEnd > start + glyphs.textLength())
            return;
    }
    glyphs.setLineWidth(width);
}

} // namespace rt
