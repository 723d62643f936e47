#pragma once

#include "runtime/text/Paragraph.h"

#include <memory>

namespace rt {

/// A rich text arranged in lines, from (0, 0) downwards. Every style in it must have all its members set.
class TextLayout {
public:
    struct Options {
        /// What the lines are aligned in. None for the widest line.
        std::optional<double> width;
        bool wrap = false;
        /// Gives an empty text the height of its line.
        TextStyle emptyStyle;
    };

    struct Line {
        /// The characters, without the line break.
        int begin;
        int end;
        double x;
        double top;
        const Paragraph* paragraph;
        const Paragraph::Line* shape;

        double leading() const { return *paragraph->source().style.leading; }
        double bottom() const { return top + shape->ascent + shape->descent; }
        /// The x of a caret before the character, and the caret or character that is nearest to an x.
        double xOf(int index) const;
        int indexAt(double position,
                    QTextLine::CursorPosition kind = QTextLine::CursorBetweenCharacters) const;
        void paint(QPainter& painter, QPointF origin) const;
    };

    /// Shapes only the paragraphs that the previous text did not have.
    void arrange(const RichText& content, const Options& options);

    /// At least one, once a text has been arranged.
    const std::vector<Line>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    /// Of the widest line, with its margins.
    double width() const { return width_; }
    double height() const { return lines_.back().bottom(); }

    /// These answer the nearest line for what lies outside the text.
    int lineOfIndex(int index) const;
    int lineAt(double y) const;
    /// The first and last lines of a view that is so high and ends or begins with the given line. A view
    /// holds whole lines only, but at least one.
    int firstLineOfView(int last, double height) const;
    int lastLineOfView(int first, double height) const;

    /// The nearest place in a line where a caret shows on that line.
    int caretAt(int line, double x) const;

private:
    void appendLines(const Paragraph& paragraph, int begin);
    void align(double width);

    std::vector<std::unique_ptr<Paragraph>> paragraphs_;
    std::vector<Line> lines_;
    double width_ = 0;
};

} // namespace rt
