#include "gameloader/MessageLine.h"

#include "runtime/display/Stage.h"

namespace gameloader {

void MessageLine::construct() {
    TextField::construct();
    setDefaultTextFormat(
        {.font = "Arial", .size = 18, .color = 0xFFE186, .bold = true, .align = rt::TextAlign::Center});
    setWidth(1000);
    setAutoSize(rt::TextAutoSize::Center);
    setMouseEnabled(false);
}

void MessageLine::setText(const QString& text) {
    TextField::setText(text);
    centre();
}

void MessageLine::centre() {
    if (const rt::Ref<rt::Stage> stage = this->stage())
        setPosition((stage->stageWidth() - width()) / 2, (stage->stageHeight() - height()) / 2);
}

} // namespace gameloader
