#include "runtime/text/Paragraph.h"

#include "runtime/text/Fonts.h"

#include <QFontMetricsF>

#include <algorithm>

namespace rt {

namespace {

constexpr double endlessWidth = 1e6;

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

Paragraph::Paragraph(Source source)
    : source_(std::move(source)), shaped_(source_.content.text(), fontFor(source_.style)) {
    shaped_.setCacheEnabled(true);
    shaped_.setTextOption(optionFor(source_));
    applyStyles();
    shaped_.beginLayout();
    for (QTextLine glyphs = shaped_.createLine(); glyphs.isValid(); glyphs = shaped_.createLine())
        lines_.push_back(measure(glyphs));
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

Paragraph::Line Paragraph::measure(QTextLine glyphs) const {
    const TextStyle& style = source_.style;
    Line line{.glyphs = glyphs,
              .leftInset = *style.leftMargin + (lines_.empty() ? *style.indent : 0),
              .rightInset = *style.rightMargin};
    const double room = source_.wrapWidth.value_or(endlessWidth) - line.leftInset - line.rightInset;
    glyphs.setLineWidth(std::clamp(room, 0.0, endlessWidth));
    line.width = glyphs.naturalTextWidth();

    const auto makeRoomFor = [&line](const QFont& font) {
        const QFontMetricsF metrics(font);
        line.ascent = std::max(line.ascent, metrics.ascent());
        line.descent = std::max(line.descent, metrics.descent());
    };
    if (glyphs.textLength() == 0)
        makeRoomFor(shaped_.font());
    for (const RichText::Run& run : source_.content.runs()) {
        if (run.begin < glyphs.textStart() + glyphs.textLength() && run.end > glyphs.textStart())
            makeRoomFor(fontFor(run.style));
    }
    return line;
}

} // namespace rt
