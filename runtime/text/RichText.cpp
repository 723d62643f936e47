/*
 * Builds each changed text as a new one, copied piece by piece from the old. All pieces pass
 * through append, the one place that writes text and runs, and so keeps the runs in order and
 * merged.
 */
#include "runtime/text/RichText.h"

#include <algorithm>

namespace rt {

TextStyle RichText::sharedStyle(int begin, int end) const {
    TextStyle shared = styleAt(begin);
    for (auto run = runAt(begin); run != runs_.end() && run->begin < end; ++run)
        shared = shared.sharedWith(run->style);
    return shared;
}

RichText RichText::slice(int begin, int end) const {
    RichText result;
    result.appendSlice(*this, begin, end);
    return result;
}

void RichText::append(const QString& text, const TextStyle& style) {
    // An empty range inside a run, such as 3 to 3 in a run from 0 to 5, still brings one empty
    // piece here from appendSlice. It must not become a run.
    if (text.isEmpty())
        return;
    const int begin = length();
    text_ += text;
    if (!runs_.empty() && runs_.back().style == style)
        runs_.back().end = length();
    else
        runs_.push_back({begin, length(), style});
}

RichText RichText::replaced(int begin, int end, const RichText& replacement) const {
    RichText result = slice(0, begin);
    result.appendSlice(replacement, 0, replacement.length());
    result.appendSlice(*this, end, length());
    return result;
}

RichText RichText::restyled(int begin, int end, const TextStyle& changes) const {
    RichText result = slice(0, begin);
    result.appendSlice(*this, begin, end, changes);
    result.appendSlice(*this, end, length());
    return result;
}

std::vector<RichText::Run>::const_iterator RichText::runAt(int index) const {
    // Compares with the end, which is exclusive: with runs 0 to 3 and 3 to 5, index 3 finds the
    // second.
    return std::ranges::upper_bound(runs_, index, {}, &Run::end);
}

void RichText::appendSlice(const RichText& source, int begin, int end, const TextStyle& changes) {
    for (auto run = source.runAt(begin); run != source.runs_.end() && run->begin < end; ++run) {
        const int from = std::max(begin, run->begin);
        append(source.text_.mid(from, std::min(end, run->end) - from), run->style.with(changes));
    }
}

} // namespace rt
