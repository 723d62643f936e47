#pragma once

#include "runtime/text/TextStyle.h"

#include <vector>

namespace rt {

/// A text with a style for every character. Ranges run from `begin` up to `end` and must lie inside the text.
class RichText {
public:
    /// Characters of one style. It is never empty, and differs from its neighbours.
    struct Run {
        int begin;
        int end;
        TextStyle style;
        bool operator==(const Run&) const = default;
    };

    RichText() = default;
    RichText(const QString& text, const TextStyle& style) { append(text, style); }

    const QString& text() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }
    const std::vector<Run>& runs() const { return runs_; }

    /// The index must be a character's.
    const TextStyle& styleAt(int index) const { return runAt(index)->style; }
    /// What all characters of a range, which must not be empty, agree on.
    TextStyle sharedStyle(int begin, int end) const;
    RichText slice(int begin, int end) const;

    void append(const QString& text, const TextStyle& style);
    RichText replaced(int begin, int end, const RichText& replacement) const;
    RichText restyled(int begin, int end, const TextStyle& changes) const;

    bool operator==(const RichText&) const = default;

private:
    std::vector<Run>::const_iterator runAt(int index) const;
    void appendSlice(const RichText& source, int begin, int end, const TextStyle& changes = {});

    QString text_ = "";
    std::vector<Run> runs_;
};

} // namespace rt
