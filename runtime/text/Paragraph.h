#pragma once

#include "runtime/text/RichText.h"

#include <QTextLayout>

namespace rt {

/// The text between two line breaks, shaped into glyphs and cut into lines. It never changes.
class Paragraph {
public:
    /// Everything that the result depends on.
    struct Source {
        RichText content;
        /// The first character's, or the one that an empty paragraph has to go by.
        TextStyle style;
        /// Margins included. None to keep all on one line.
        std::optional<double> wrapWidth;
        bool operator==(const Source&) const = default;
    };

    struct Line {
        QTextLine glyphs;
        /// The room that margins and indent take on each side.
        double leftInset;
        double rightInset;
        double width;
        /// Of the fonts that the styles name, so that a symbol from a fallback font moves nothing.
        double ascent;
        double descent;
    };

    explicit Paragraph(Source source);

    const Source& source() const { return source_; }
    /// At least one.
    const std::vector<Line>& lines() const { return lines_; }

private:
    class LineBreaks;

    void applyStyles();
    Line measure(QTextLine glyphs, LineBreaks& breaks);
    /// Lays the line out: up to the end of a word, or between letters for a word that is longer than it.
    void fill(QTextLine glyphs, double width, LineBreaks& breaks);

    Source source_;
    QTextLayout shaped_;
    std::vector<Line> lines_;
};

} // namespace rt
