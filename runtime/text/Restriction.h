#pragma once

#include <QString>

#include <vector>

namespace rt {

/// Which characters may be typed, from a pattern such as "0-9." or "^ ". It lists characters and ranges; each
/// "^" switches between allowing and forbidding, and a backslash takes the next character as it is. The empty
/// pattern allows everything.
class Restriction {
public:
    explicit Restriction(const QString& pattern);

    bool allows(char32_t character) const;
    /// The text without the characters that are not allowed.
    QString filter(const QString& text) const;

private:
    struct Rule {
        char32_t first;
        char32_t last;
        bool allowed;
    };

    bool allowsUnlisted_;
    std::vector<Rule> rules_;
};

} // namespace rt
