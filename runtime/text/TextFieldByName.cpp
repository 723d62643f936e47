#include "runtime/core/DefineClass.h"
#include "runtime/core/Dictionary.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace rt {

namespace {

using Index = std::optional<int>;

Ref<TextFormat> defaultFormatOf(TextField& field) {
    return field.make<TextFormat>(field.defaultTextFormat());
}

void setDefaultFormatOf(TextField& field, TextFormat& format) {
    field.setDefaultTextFormat(format);
}

Ref<TextFormat> formatOf(TextField& field, Index begin, Index end) {
    return field.make<TextFormat>(field.getTextFormat(begin.value_or(-1), end.value_or(-1)));
}

void setFormatOf(TextField& field, TextFormat& format, Index begin, Index end) {
    field.setTextFormat(format, begin.value_or(-1), end.value_or(-1));
}

Ref<Dictionary> lineMetricsOf(TextField& field, int index) {
    const TextField::LineMetrics line = field.getLineMetrics(index);
    return Dictionary::create({{"x", line.x},
                               {"width", line.width},
                               {"height", line.height},
                               {"ascent", line.ascent},
                               {"descent", line.descent},
                               {"leading", line.leading}});
}

const auto registration =
    defineClass<TextField, InteractiveObject>(runtimeUnit, "runtime.TextField")
        .constructor()
        .property("text", &TextField::text, &TextField::setText)
        .property("htmlText", &TextField::htmlText, &TextField::setHtmlText)
        .property("length", &TextField::length)
        .method("appendText", &TextField::appendText)
        .method("replaceText", &TextField::replaceText)
        .property("defaultTextFormat", &defaultFormatOf, &setDefaultFormatOf)
        .method("getTextFormat", &formatOf)
        .method("setTextFormat", &setFormatOf)
        .property("textColor", &TextField::textColor, &TextField::setTextColor)
        .property("embedFonts", &TextField::embedFonts, &TextField::setEmbedFonts)
        .property("autoSize", &TextField::autoSize, &TextField::setAutoSize)
        .property("wordWrap", &TextField::wordWrap, &TextField::setWordWrap)
        .property("background", &TextField::background, &TextField::setBackground)
        .property("backgroundColor", &TextField::backgroundColor, &TextField::setBackgroundColor)
        .property("border", &TextField::border, &TextField::setBorder)
        .property("borderColor", &TextField::borderColor, &TextField::setBorderColor)
        .property("textWidth", &TextField::textWidth)
        .property("textHeight", &TextField::textHeight)
        .property("numLines", &TextField::numLines)
        .method("getLineMetrics", &lineMetricsOf)
        .method("getLineIndexOfChar", &TextField::getLineIndexOfChar)
        .method("getCharIndexAtPoint", &TextField::getCharIndexAtPoint)
        .method("getCharBoundaries", &TextField::getCharBoundaries)
        .property("scrollV", &TextField::scrollV, &TextField::setScrollV)
        .property("maxScrollV", &TextField::maxScrollV)
        .property("bottomScrollV", &TextField::bottomScrollV)
        .property("scrollH", &TextField::scrollH, &TextField::setScrollH)
        .property("maxScrollH", &TextField::maxScrollH)
        .property("mouseWheelEnabled", &TextField::mouseWheelEnabled, &TextField::setMouseWheelEnabled)
        .property("type", &TextField::type, &TextField::setType)
        .property("selectable", &TextField::selectable, &TextField::setSelectable)
        .property("multiline", &TextField::multiline, &TextField::setMultiline)
        .property("maxChars", &TextField::maxChars, &TextField::setMaxChars)
        .property("restrict", &TextField::restrict, &TextField::setRestrict)
        .property("displayAsPassword", &TextField::displayAsPassword, &TextField::setDisplayAsPassword)
        .property("needsSoftKeyboard", &TextField::needsSoftKeyboard, &TextField::setNeedsSoftKeyboard)
        .property("caretIndex", &TextField::caretIndex)
        .property("selectionBeginIndex", &TextField::selectionBeginIndex)
        .property("selectionEndIndex", &TextField::selectionEndIndex)
        .method("setSelection", &TextField::setSelection);

} // namespace

} // namespace rt
