/*
 * Turns a text style into a Qt font: a family is chosen by name, and values that the style leaves
 * unset get defaults.
 */
#include "runtime/text/Fonts.h"

#include <QFontDatabase>

#include <algorithm>

namespace rt {

namespace {

constexpr const char* sansFamily = "Liberation Sans";
constexpr const char* symbolFamily = "DejaVu Sans";
constexpr const char* chineseFamily = "Droid Sans Fallback";
// Bounds the letter spacing as well, in both directions.
constexpr double largestSize = 512;

QString familyFor(const QString& name) {
    if (name == "_typewriter")
        return "Liberation Mono";
    if (name == "_serif")
        return "Liberation Serif";
    // A name that is not installed falls back to the sans family.
    return name != "_sans" && QFontDatabase::families().contains(name) ? name : sansFamily;
}

} // namespace

QFont fontFor(const TextStyle& style) {
    QFont font(QStringList{familyFor(style.font.value_or("_sans")), symbolFamily, chineseFamily});
    // Qt wants a pixel size above 0. An unset size becomes 1, as 0.4 does, and 900 becomes 512.
    font.setPixelSize(roundToInt(std::clamp(style.size.value_or(1), 1.0, largestSize)));
    font.setBold(style.bold.value_or(false));
    font.setItalic(style.italic.value_or(false));
    font.setUnderline(style.underline.value_or(false));
    if (const double spacing = style.letterSpacing.value_or(0); spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, std::clamp(spacing, -largestSize, largestSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Text is also drawn into translucent layers, where coloured edges would show.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace rt
