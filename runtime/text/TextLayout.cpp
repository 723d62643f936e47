#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <unordered_map>

namespace rt {

namespace {

/// Keeps a box that was fitted to its text from losing a line to rounding.
constexpr double tolerance = 0.01;

/// The paragraphs of the previous text, for the new one to take from.
class ParagraphPool {
public:
    explicit ParagraphPool(std::vector<std::unique_ptr<Paragraph>> paragraphs) {
        for (auto& paragraph : paragraphs) {
            const QString text = paragraph->source().content.text();
            spare_.emplace(text, std::move(paragraph));
        }
    }

    std::unique_ptr<Paragraph> take(Paragraph::Source source) {
        const auto [first, last] = spare_.equal_range(source.content.text());
        const auto same =
            std::find_if(first, last, [&](auto& entry) { return entry.second->source() == source; });
        if (same == last)
            return std::make_unique<Paragraph>(std::move(source));
        return std::move(spare_.extract(same).mapped());
    }

private:
    std::unordered_multimap<QString, std::unique_ptr<Paragraph>> spare_;
};

int endOfParagraph(const QString& text, int begin) {
    const auto isBreak = [](QChar character) { return character == '\n' || character == '\r'; };
    return static_cast<int>(std::find_if(text.begin() + begin, text.end(), isBreak) - text.begin());
}

double shareOfSpareRoom(TextAlign align) {
    return align == TextAlign::Right ? 1 : align == TextAlign::Center ? 0.5 : 0;
}

} // namespace

double TextLayout::Line::xOf(int index) const {
    return x + shape->glyphs.cursorToX(std::clamp(index, begin, end) - begin + shape->glyphs.textStart());
}

int TextLayout::Line::indexAt(double position, QTextLine::CursorPosition kind) const {
    return begin + shape->glyphs.xToCursor(position - x, kind) - shape->glyphs.textStart();
}

void TextLayout::Line::paint(QPainter& painter, QPointF origin) const {
    shape->glyphs.draw(&painter, origin + QPointF(x, top + shape->ascent - shape->glyphs.ascent()));
}

void TextLayout::arrange(const RichText& content, const Options& options) {
    ParagraphPool pool(std::exchange(paragraphs_, {}));
    lines_.clear();
    width_ = 0;
    for (int begin = 0; begin <= content.length();) {
        const int end = endOfParagraph(content.text(), begin);
        const TextStyle& style = content.length() == 0
                                     ? options.emptyStyle
                                     : content.styleAt(std::min(begin, content.length() - 1));
        paragraphs_.push_back(
            pool.take({content.slice(begin, end), style, options.wrap ? options.width : std::nullopt}));
        appendLines(*paragraphs_.back(), begin);
        begin = end + (QStringView(content.text()).mid(end).startsWith(u"\r\n") ? 2 : 1);
    }
    align(options.width.value_or(width_));
}

void TextLayout::appendLines(const Paragraph& paragraph, int begin) {
    for (const Paragraph::Line& shape : paragraph.lines()) {
        const int first = begin + shape.glyphs.textStart();
        // However negative the leading, lines stay in order.
        const double top =
            lines_.empty() ? 0
                           : std::max(lines_.back().top, lines_.back().bottom() + lines_.back().leading());
        lines_.push_back({first, first + shape.glyphs.textLength(), 0, top, &paragraph, &shape});
        width_ = std::max(width_, shape.leftInset + shape.width + shape.rightInset);
    }
}

void TextLayout::align(double width) {
    for (Line& line : lines_) {
        const Paragraph::Line& shape = *line.shape;
        const double spare = std::max(0.0, width - shape.leftInset - shape.width - shape.rightInset);
        line.x = shape.leftInset + spare * shareOfSpareRoom(*line.paragraph->source().style.align);
    }
}

int TextLayout::lineOfIndex(int index) const {
    const auto after = std::ranges::upper_bound(lines_, index, {}, &Line::begin);
    return std::max(0, static_cast<int>(after - lines_.begin()) - 1);
}

int TextLayout::lineAt(double y) const {
    const auto after = std::ranges::upper_bound(lines_, y, {}, &Line::top);
    return std::max(0, static_cast<int>(after - lines_.begin()) - 1);
}

int TextLayout::firstLineOfView(int last, double height) const {
    const auto first =
        std::ranges::lower_bound(lines_, lines_[last].bottom() - height - tolerance, {}, &Line::top);
    return std::min(last, static_cast<int>(first - lines_.begin()));
}

int TextLayout::lastLineOfView(int first, double height) const {
    int last = first;
    while (last + 1 < lineCount() && lines_[last + 1].bottom() <= lines_[first].top + height + tolerance)
        ++last;
    return last;
}

int TextLayout::caretAt(int line, double x) const {
    // The end of a wrapped line is already the start of the next.
    const int index = lines_[line].indexAt(x);
    return lineOfIndex(index) > line ? index - 1 : index;
}

} // namespace rt
