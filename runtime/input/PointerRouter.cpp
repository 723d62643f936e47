/*
 * Turns window points into mouse events on the stage, unless a native field lies over the point of
 * a press and takes it. Each stage action first goes through track, which stores the position and
 * modifiers, updates drag, hover and pointer shape, and returns the target that send then
 * addresses. A press remembers its target, and a release clicks only on that same one. Listeners
 * run between these steps, so state is changed before the events that report it.
 */
#include "runtime/input/PointerRouter.h"

#include "runtime/display/Stage.h"
#include "runtime/input/Drag.h"
#include "runtime/input/Mouse.h"
#include "runtime/input/NativeTextLayer.h"
#include "runtime/input/SoftKeyboard.h"

#include <QScopedValueRollback>

namespace rt {

namespace {

using Selection = TextEditor::Selection;

constexpr Millis doubleClickTime = 500;
constexpr double doubleClickDistance = 10;

// Selectable text counts as well as input text, so both get the text beam, the focus and a
// selection by dragging.
Ref<TextField> asFieldWithCaret(const Ref<InteractiveObject>& object) {
    const auto field = object.as<TextField>();
    return field && (field->isInput() || field->selectable()) ? field : nullptr;
}

PointerShape shapeOver(const Ref<InteractiveObject>& target) {
    if (asFieldWithCaret(target))
        return PointerShape::TextBeam;
    // The walk goes up through the parents, so a child shows the hand that its container asks for.
    for (auto object = target; object; object = object->parent()) {
        if (object->showsHandCursor() && object->mouseEnabled())
            return PointerShape::Hand;
    }
    return PointerShape::Arrow;
}

} // namespace

void PointerRouter::move(QPointF point, Modifiers modifiers) {
    // A press that began on a native field keeps the moves until the release, even outside its
    // area, and the stage sees none of them. If the field is destroyed meanwhile, the weak
    // reference is null and moves reach the stage again.
    if (pressedNative_) {
        service<NativeTextLayer>().pointAt(*pressedNative_.lock(), point, Selection::Extend);
        return;
    }
    send(track(point, modifiers), MouseEvent::MOUSE_MOVE);
    extendSelection();
}

void PointerRouter::press(QPointF point, Modifiers modifiers) {
    NativeTextLayer& layer = service<NativeTextLayer>();
    if (const Ref<NativeTextField> native = layer.fieldAt(point)) {
        pressedNative_ = native;
        native->assignFocus();
        layer.pointAt(*native, point, modifiers.shift ? Selection::Extend : Selection::Collapse);
        return;
    }
    const Ref<InteractiveObject> target = track(point, modifiers);
    // Set after track, so the hover events sent there still report the button as up.
    isDown_ = true;
    pressed_ = target;
    // The focus and caret are in place before mouse-down listeners run. The keyboard is requested
    // after them, and requestFor refuses if they moved the focus.
    takeFocus(target);
    send(target, MouseEvent::MOUSE_DOWN);
    if (const auto field = target.as<TextField>(); field && field->isInput())
        service<SoftKeyboard>().requestFor(*field);
}

void PointerRouter::release(QPointF point, Modifiers modifiers) {
    pressedNative_ = nullptr;
    // A press on a native field leaves isDown_ unset, so its release ends here without a mouse-up.
    if (!isDown_)
        return;
    const Ref<InteractiveObject> target = track(point, modifiers);
    const bool isClick = std::exchange(pressed_, nullptr) == target.get();
    isDown_ = false;
    send(target, MouseEvent::MOUSE_UP);
    if (isClick)
        click(target);
}

void PointerRouter::turnWheel(QPointF point, int lines, Modifiers modifiers) {
    const Ref<InteractiveObject> target = track(point, modifiers);
    send(target, MouseEvent::MOUSE_WHEEL, {.delta = lines});
    if (const auto field = target.as<TextField>())
        TextEditor(*field).turnWheel(lines);
}

void PointerRouter::leave() {
    if (!isDown_)
        hoverOver(nullptr);
}

void PointerRouter::cancelPress() {
    const QScopedValueRollback cancelling(isCancelling_, true);
    // With no pressed target the comparison in release fails, so the mouse-up goes out without a
    // click.
    pressed_ = nullptr;
    release(windowPoint_, modifiers_);
}

Ref<InteractiveObject> PointerRouter::track(QPointF point, Modifiers modifiers) {
    Stage& stage = service<Stage>();
    windowPoint_ = point;
    modifiers_ = modifiers;
    stage.setPointerPosition(stage.windowToStage().map(point));
    // The drag is brought up to date before the hit test, so the target is found among the objects
    // as they then stand.
    service<Drag>().follow();

    Ref<InteractiveObject> target = stage.mouseTargetAt(stage.pointerPosition());
    hoverOver(target);
    const bool isOverNative = service<NativeTextLayer>().fieldAt(point) != nullptr;
    service<Mouse>().suggestShape(isOverNative ? PointerShape::TextBeam : shapeOver(target));
    // A listener may have taken the target off the stage, from where no event would reach the stage.
    return target == &stage || target->stage() ? target : stage.mouseTargetAt(stage.pointerPosition());
}

void PointerRouter::hoverOver(const Ref<InteractiveObject>& target) {
    for (const auto& notice : hover_.moveTo(target))
        send(notice.target, notice.type, {.relatedObject = notice.related}, {.bubbles = notice.bubbles});
}

void PointerRouter::takeFocus(const Ref<InteractiveObject>& target) {
    Stage& stage = service<Stage>();
    const Ref<TextField> field = asFieldWithCaret(target);
    // Pressing something that can take no focus clears the stage's focus.
    stage.setFocus(field || target->tabEnabled() ? target : nullptr);
    if (field)
        TextEditor(*field).pointAt(field->globalToLocal(stage.pointerPosition()),
                                   modifiers_.shift ? Selection::Extend : Selection::Collapse);
}

void PointerRouter::extendSelection() {
    Stage& stage = service<Stage>();
    // Only a held press extends the selection, since release clears pressed_; a field that lost
    // the focus meanwhile is left alone.
    if (const Ref<TextField> field = asFieldWithCaret(pressed_.lock()); field && stage.focus() == field)
        TextEditor(*field).pointAt(field->globalToLocal(stage.pointerPosition()), Selection::Extend);
}

void PointerRouter::click(const Ref<InteractiveObject>& target) {
    // Both limits are inclusive, and the distance is the sum of both offsets: a second click 500
    // ms later and (6, 4) away still counts, one (6, 5) away does not.
    const bool isDouble = target->doubleClickEnabled() && lastClick_.target == target.get() &&
                          now() - lastClick_.time <= doubleClickTime &&
                          (windowPoint_ - lastClick_.point).manhattanLength() <= doubleClickDistance;
    // A double click empties the record, so three quick clicks give a click, a double click and a
    // click.
    lastClick_ = isDouble ? Click{} : Click{target, windowPoint_, now()};
    send(target, isDouble ? MouseEvent::DOUBLE_CLICK : MouseEvent::CLICK);
}

void PointerRouter::send(const Ref<InteractiveObject>& target, const QString& type, MouseState state,
                         EventFlags flags) {
    const QPointF point = service<Stage>().pointerPosition();
    // Derived at the moment of sending, so a target that an earlier listener moved gets a local
    // point that fits its new place.
    state.local = target->globalToLocal(point);
    state.buttonDown = isDown_;
    state.modifiers = modifiers_;
    const auto event = make<MouseEvent>(type, std::move(state), flags);
    event->pinToStage(point);
    target->dispatchInput(event);
}

} // namespace rt
