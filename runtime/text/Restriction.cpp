/*
 * Turns the pattern into an ordered list of rules once, then judges each character by the last
 * rule that covers it.
 */
#include "runtime/text/Restriction.h"

#include <algorithm>

namespace rt {

// A leading "^" both admits unlisted characters and flips the first rules to forbidding, so "^0-9"
// allows all but digits.
Restriction::Restriction(const QString& pattern)
    : allowsUnlisted_(pattern.isEmpty() || pattern.startsWith('^')) {
    const std::u32string characters = pattern.toStdU32String();
    std::u32string_view rest = characters;
    const auto take = [&rest] {
        // A backslash at the very end stands for itself, which leaves front() a character to read.
        if (rest.size() > 1 && rest.front() == U'\\')
            rest.remove_prefix(1);
        const char32_t character = rest.front();
        rest.remove_prefix(1);
        return character;
    };

    bool allowing = true;
    while (!rest.empty()) {
        if (rest.front() == U'^') {
            allowing = !allowing;
            rest.remove_prefix(1);
            continue;
        }
        const char32_t first = take();
        // A hyphen with nothing after it is a plain character: "0-" gives two rules, "0" and "-".
        const bool isRange = rest.size() > 1 && rest.front() == U'-';
        if (isRange)
            rest.remove_prefix(1);
        rules_.push_back({first, isRange ? take() : first, allowing});
    }
}

bool Restriction::allows(char32_t character) const {
    // Searched from the back, so that in "A-Z^Q" the later rule forbids Q.
    const auto latest = std::find_if(rules_.rbegin(), rules_.rend(), [character](const Rule& rule) {
        return rule.first <= character && character <= rule.last;
    });
    return latest == rules_.rend() ? allowsUnlisted_ : latest->allowed;
}

QString Restriction::filter(const QString& text) const {
    std::u32string characters = text.toStdU32String();
    std::erase_if(characters, [this](char32_t character) { return !allows(character); });
    return QString::fromStdU32String(characters);
}

} // namespace rt
