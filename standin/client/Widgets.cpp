/*
 * Places, builds and draws the parts that the client's screens share. An Anchored sprite lays
 * itself out on reaching the stage and again at each resize, by handing the current stage size to
 * its subclass. The add functions put a new child into the given parent and return it for further
 * changes, while the draw functions work on the sprite's own graphics.
 */
#include "standin/client/Widgets.h"

#include "framework/toplevel/StageReferance.h"
#include "standin/client/Managers.h"

#include <numbers>

namespace standin::client {

// A resize event tells only of later changes, so the first layout is made here directly.
void Anchored::enteredStage() {
    singleton<framework::StageReferance>().addEventListener(rt::Event::RESIZE, {this, &Anchored::layOutNow});
    layOutNow();
}

void Anchored::layOutNow() {
    const auto& stage = singleton<framework::StageReferance>();
    layOut(QSizeF(stage.stageWidth(), stage.stageHeight()));
}

// Resets both visibility and alpha, as either can hide a part. It reaches the direct children and
// the bar itself, which is added to a copy of the list.
void Bar::show() {
    auto parts = children();
    parts.emplace_back(this);
    for (const auto& part : parts) {
        part->setVisible(true);
        part->setAlpha(1);
    }
}

rt::Ref<rt::Sprite> addButton(rt::Sprite& parent, const ButtonLook& look, QPointF position,
                              std::function<void()> action) {
    const auto button = addStyled<rt::Sprite>(parent, look.style, position);
    button->setName(look.name);
    if (!look.text.isEmpty())
        button->set("text", look.text);
    // The click is traced before the action runs, and also when there is no action. The parent is
    // held by reference, so it must outlive the listener.
    const auto onClick = [&parent, name = look.name, action = std::move(action)] {
        parent.singleton<Trace>().add("click " + name);
        if (action)
            action();
    };
    button->addEventListener(rt::MouseEvent::CLICK, {&parent, onClick});
    return button;
}

rt::Ref<rt::TextField> addLabel(rt::Sprite& parent, const QString& text, const QRectF& box,
                                const rt::TextStyle& style) {
    const auto label = addAt(parent, parent.make<rt::TextField>(), box.topLeft());
    // Set before the text, because a default format applies to text that is set after it.
    label->setDefaultTextFormat(
        rt::TextStyle{.font = "_sans", .size = 14, .color = colors::text}.with(style));
    label->setWidth(box.width());
    label->setHeight(box.height());
    label->setWordWrap(true);
    label->setSelectable(false);
    label->setMouseEnabled(false);
    label->setText(text);
    return label;
}

rt::Ref<rt::TextField> addInput(rt::Sprite& parent, const QString& name, const QRectF& box) {
    // A label wraps and ignores the mouse; the lines below must follow this call to undo that.
    const auto input = addLabel(parent, {}, box);
    input->setName(name);
    input->setType(rt::TextFieldType::Input);
    input->setWordWrap(false);
    input->setSelectable(true);
    input->setMouseEnabled(true);
    input->setBackground(true);
    input->setBackgroundColor(0x0E131C);
    input->setBorder(true);
    input->setBorderColor(0x6B7A94);
    return input;
}

// Adds to what is already drawn, unlike drawBackdrop, which clears first.
void drawPanel(rt::Sprite& sprite, const QRectF& area, double opacity) {
    sprite.graphics()
        .beginFill(colors::panel, opacity)
        .drawRoundRect(area.x(), area.y(), area.width(), area.height(), 14)
        .endFill();
}

void drawBackdrop(rt::Sprite& sprite, QSizeF stage, unsigned top, unsigned bottom) {
    const QRectF area({0, 0}, stage);
    sprite.graphics()
        .clear()
        .beginGradientFill(
            {.stops = {{top, 1, 0}, {bottom, 1, 255}}, .box = area, .rotation = std::numbers::pi / 2})
        .drawRect(area)
        .endFill();
}

} // namespace standin::client
