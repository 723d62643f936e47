/*
 * Adds numbered visual frames to a text field, each with its own filters and text format, and fits
 * the field and its text to each other. New filter or format strings are parsed through
 * ComponentFactory and shown at once as frame 1. Each new text passes through a fixed sequence:
 * store, cut, restore the width, grow, and apply the current frame again. Sizes set through the
 * overrides are remembered, including those that growth sets.
 */
#include "framework/ui/text/FilterFrameText.h"

#include "framework/CodeUnit.h"
#include "framework/toplevel/StageReferance.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Stage.h"

namespace framework {

namespace {

constexpr double fitTolerance = 3;
constexpr double ellipsisRoom = 22;
constexpr double firstLineY = 5;
constexpr double growthMargin = 8;

const auto registration =
    rt::defineClass<FilterFrameText, rt::TextField>(codeUnit, "com.fennick.ui.text.FilterFrameText")
        .constructor()
        .constant("P_frameFilters", FilterFrameText::P_frameFilters)
        .property("stylename", &FilterFrameText::stylename, &FilterFrameText::setStylename)
        .property("id", &FilterFrameText::id, &FilterFrameText::setId)
        .property("filterString", nullptr, &FilterFrameText::setFilterString)
        .property("idfilterString", &FilterFrameText::idfilterString)
        .property("frameFilters", nullptr, &FilterFrameText::setFrameFilters)
        .property("textFormatStyle", &FilterFrameText::textFormatStyle, &FilterFrameText::setTextFormatStyle)
        .property("totalFrame", &FilterFrameText::totalFrame)
        .property("isAutoFitLength", nullptr, &FilterFrameText::setIsAutoFitLength)
        .property("autoDisplay", nullptr, &FilterFrameText::setAutoDisplay)
        .method("setFrame", &FilterFrameText::setFrame)
        .method("setFocus", &FilterFrameText::setFocus)
        .method("removeFromParent", &FilterFrameText::removeFromParent)
        .method("dispose", &FilterFrameText::dispose);

} // namespace

void FilterFrameText::construct() {
    TextField::construct();
    setAutoSize(rt::TextAutoSize::Left);
    setMouseEnabled(false);
}

void FilterFrameText::setFilterString(const QString& filters) {
    if (filters == filterString_)
        return;
    filterString_ = filters;
    frameFilters_ = singleton<ComponentFactory>().creatFrameFilters(filters);
    setFrame(1);
}

void FilterFrameText::setTextFormatStyle(const QString& names) {
    if (names == textFormatStyle_)
        return;
    textFormatStyle_ = names;
    frameFormats_.clear();
    // Position decides the frame, so an empty entry still holds its place, and setFrame skips it.
    for (const QString& name : ComponentFactory::parasArgs(names))
        frameFormats_.push_back(singleton<ComponentFactory>().model().getSet(name).as<rt::TextFormat>());
    setFrame(1);
}

void FilterFrameText::setFrame(int frameIndex) {
    // The number is kept even when no list reaches it, because setText applies it again. Filters
    // and formats have separate limits: with three filter sets and one format, frame 2 changes the
    // filters and keeps the format.
    currentFrame_ = frameIndex;
    if (frameIndex < 1)
        return;
    if (frameIndex <= std::ssize(frameFilters_))
        setFilters(frameFilters_[frameIndex - 1]);
    if (frameIndex <= totalFrame() && frameFormats_[frameIndex - 1])
        applyTextFormat(*frameFormats_[frameIndex - 1]);
}

void FilterFrameText::applyTextFormat(const rt::TextStyle& format) {
    setTextFormat(format);
    setDefaultTextFormat(format);
}

void FilterFrameText::setText(const QString& text) {
    TextField::setText(text);
    if (isAutoFitLength_)
        cutToFit();
    // An unset height is an empty optional, which compares as less than 0, so it needs no check of
    // its own.
    if (wordWrap() && explicitWidth_ && (explicitWidth_ > 0 || explicitHeight_ > 0))
        setWidth(*explicitWidth_);
    if (autoDisplay_ && !isInput())
        growToText();
    // This comes last so that the final text, cut or not, gets the current frame's format.
    setFrame(currentFrame_);
}

void FilterFrameText::cutToFit() {
    // In a field 100 wide, a text of up to 97 stays whole. A wider one is cut before the character
    // found at x 78, which leaves 22 for the dots.
    if (textWidth() + fitTolerance <= width())
        return;
    // The lookup gives -1 where no character lies, and left() would return the whole text for a
    // negative count; the clamp leaves just the dots.
    const int kept = std::max(0, getCharIndexAtPoint(width() - ellipsisRoom, firstLineY));
    TextField::setText(text().left(kept) + "...");
}

void FilterFrameText::growToText() {
    // Nothing resets the two flags, so a field 50 wide grows to 68 for a text of 60 and then
    // ignores longer ones. Wrapped or multiline fields grow only in height.
    if (!hasGrownWide_ && !wordWrap() && !multiline() && textWidth() > width()) {
        setWidth(textWidth() + growthMargin);
        hasGrownWide_ = true;
    }
    if (!hasGrownHigh_ && textHeight() > height()) {
        setHeight(textHeight() + growthMargin);
        hasGrownHigh_ = true;
    }
}

void FilterFrameText::setWidth(double width) {
    explicitWidth_ = width;
    TextField::setWidth(width);
}

void FilterFrameText::setHeight(double height) {
    explicitHeight_ = height;
    TextField::setHeight(height);
}

void FilterFrameText::setType(rt::TextFieldType type) {
    // Undoes, for input fields, the mouse setting that construct turned off.
    if (type == rt::TextFieldType::Input)
        setMouseEnabled(true);
    TextField::setType(type);
}

void FilterFrameText::setFocus() {
    singleton<StageReferance>().stage()->setFocus(this);
}

void FilterFrameText::removeFromParent(bool andDispose) {
    // Leaving the parent may drop the last other reference, and dispose still has to run on this
    // object.
    const rt::Ref keepAlive = this;
    TextField::removeFromParent();
    if (andDispose)
        dispose();
}

void FilterFrameText::dispose() {
    // id_ is read after the field has left its parent, so the object must outlive that step.
    const rt::Ref keepAlive = this;
    frameFormats_.clear();
    frameFilters_.clear();
    TextField::removeFromParent();
    singleton<ComponentFactory>().removeComponent(id_);
}

} // namespace framework
