// How a window takes the focus, answers and is dragged.

#include "framework/toplevel/StageReferance.h"
#include "framework/ui/controls/Frame.h"
#include "framework/ui/text/FilterFrameText.h"
#include "framework/utils/DisplayUtils.h"
#include "runtime/display/Stage.h"

namespace framework {

namespace {

/// Whether the focus is an input field of that class.
template <class Field>
bool isTypingIn(const rt::Stage& stage) {
    // A focus of another class gives an empty reference, and a field that only displays text fails
    // the second test, so both count as not typing.
    const auto field = stage.focus().as<Field>();
    return field && field->isInput();
}

// Adding and removing name the same listener, so a flag that is switched off undoes just what it
// had switched on.
void listenIf(bool wanted, rt::EventDispatcher& source, const char* type, const rt::Listener& listener) {
    if (wanted)
        source.addEventListener(type, listener);
    else
        source.removeEventListener(type, listener);
}

} // namespace

void Frame::updateListeners() {
    if (closeButton_ && hasChanged(P_closeButton))
        closeButton_->addEventListener(rt::MouseEvent::CLICK, {this, &Frame::onCloseClick});
    // moveRect_ is used unchecked, so it must exist by the time this name is marked.
    if (hasChanged(P_moveEnable))
        listenIf(moveEnable_, *moveRect_, rt::MouseEvent::MOUSE_DOWN, {this, &Frame::onFrameMoveStart});
    // One listener serves both keys and goes only when both flags are off. onKeyDown then tests
    // the flag of the key that was pressed.
    listenIf(escEnable_ || enterEnable_, *this, rt::KeyboardEvent::KEY_DOWN, {this, &Frame::onKeyDown});
}

bool Frame::holdsFocus() const {
    const auto focus = service<rt::Stage>().focus();
    return focus && contains(focus);
}

// Counts the window as open and takes the focus, which onKeyDown requires, unless the user is
// typing in a FilterFrameText. Input fields of other classes do lose the focus.
void Frame::onAddToStage(rt::Event&) {
    singleton<FrameStatics>().setHasOpenFrame(true);
    auto& stage = service<rt::Stage>();
    if (!isTypingIn<FilterFrameText>(stage))
        stage.setFocus(this);
}

// The focus goes to the object that was pressed, which may be a child such as an input field, and
// not to the window as a whole.
void Frame::onMouseClickSetFocus(rt::MouseEvent& press) {
    service<rt::Stage>().setFocus(press.targetAs<rt::InteractiveObject>());
}

void Frame::onCloseClick(rt::Event&) {
    // The sound comes before the answer, since a listener of the FrameEvent may dispose of the
    // window.
    singleton<FrameStatics>().closeSoundFunc();
    onResponse(FrameEvent::CLOSE_CLICK);
}

void Frame::onKeyDown(rt::KeyboardEvent& event) {
    if (!singleton<StageReferance>().keyBoardEnable || !holdsFocus())
        return;
    if (event.keyCode() == rt::keys::ENTER && enterEnable_) {
        singleton<FrameStatics>().submitSoundFunc();
        // While the user types in a field, Enter sends no answer, and the event goes on to other
        // listeners.
        if (isTypingIn<rt::TextField>(service<rt::Stage>()))
            return;
        onResponse(FrameEvent::ENTER_CLICK);
        event.stopImmediatePropagation();
    } else if (event.keyCode() == rt::keys::ESCAPE && escEnable_) {
        singleton<FrameStatics>().closeSoundFunc();
        onResponse(FrameEvent::ESC_CLICK);
        // One key press gets one answer: a window further out that also listens does not receive
        // it.
        event.stopImmediatePropagation();
    }
}

void Frame::onResponse(int type, bool payType) {
    dispatch<FrameEvent>(type, payType);
}

// Movement and release are heard on the stage, because the pointer can leave the window during a
// drag.
void Frame::onFrameMoveStart(rt::MouseEvent&) {
    isDragged_ = true;
    startDrag();
    auto& stage = service<rt::Stage>();
    stage.addEventListener(rt::MouseEvent::MOUSE_MOVE, {this, &Frame::onMoveWindow});
    stage.addEventListener(rt::MouseEvent::MOUSE_UP, {this, &Frame::onFrameMoveStop});
}

void Frame::onMoveWindow(rt::MouseEvent& move) {
    if (!DisplayUtils::isInTheStage(domain(), move.localPoint(), this))
        onFrameMoveStop(move);
}

// Listeners of FRAME_MOVE_COMPLETE run while isDragged_ is still true and the stage listeners are
// still in place.
void Frame::onFrameMoveStop(rt::MouseEvent&) {
    dispatch<ComponentEvent>(ComponentEvent::FRAME_MOVE_COMPLETE);
    endDrag();
}

void Frame::endDrag() {
    auto& stage = service<rt::Stage>();
    stage.removeEventListener(rt::MouseEvent::MOUSE_MOVE, {this, &Frame::onMoveWindow});
    stage.removeEventListener(rt::MouseEvent::MOUSE_UP, {this, &Frame::onFrameMoveStop});
    // The flag is cleared before stopDrag, so a second call, or one with no drag under way, does
    // not reach stopDrag.
    if (std::exchange(isDragged_, false))
        stopDrag();
}

} // namespace framework
