/*
 * Declares a window made of separately replaceable parts, and the state that all windows share.
 * Setters that go through change() store a value and mark a P_ name, which leads to a redraw at
 * once, or at the outermost commitChanges while a batch is open. Work done in that redraw asks for
 * the marked names, as updateListeners does. Mouse and keyboard handlers lead to onResponse, which
 * announces the user's answer as a FrameEvent and leaves the closing to whoever listens. Dragging
 * runs beside this, from onFrameMoveStart to endDrag.
 */
#pragma once

#include "framework/events/FrameEvent.h"
#include "framework/geom/InnerRectangle.h"
#include "framework/geom/OuterRectPos.h"
#include "framework/ui/controls/BaseButton.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/text/TextField.h"

namespace framework {

/// What all windows of a game share: `singleton<FrameStatics>()`.
class FrameStatics final : public rt::Object {
public:
    /// The game client's sounds, which stay silent while they are unset.
    rt::Callback<void()> closeSoundFunc;
    rt::Callback<void()> submitSoundFunc;

    // Two windows counted in and one counted out still leave this true.
    bool hasOpenFrame() const { return openCount_ > 0; }
    /// Counts one window more, or one fewer.
    void setHasOpenFrame(bool opened) { openCount_ = std::max(0, openCount_ + (opened ? 1 : -1)); }

private:
    // Dropping the callbacks also lets go of whatever they have captured.
    void sever() override { closeSoundFunc = submitSoundFunc = nullptr; }

    // Stays at 0 or above: an extra setHasOpenFrame(false) at 0 gives max(0, -1) = 0, so the next
    // window still counts as 1.
    int openCount_ = 0;
};

/// A window: a background, a content area, a title, a drag area and a close button, from bottom to top. It
/// answers its close button, Escape and Enter with a FrameEvent. Setting a part disposes of the previous one.
class Frame : public Component {
public:
    // Change names are compared as text in one set per component, so a name must differ from those
    // of the base classes too. A setter and the hasChanged test for it should use the same
    // constant.
    static constexpr const char* P_backgound = "backgound";
    static constexpr const char* P_closeButton = "closeButton";
    static constexpr const char* P_closeButton_Enable = "P_closeButton_Enable";
    static constexpr const char* P_closeInnerRect = "closeInnerRect";
    static constexpr const char* P_containerX = "containerX";
    static constexpr const char* P_containerY = "containerY";
    static constexpr const char* P_disposeChildren = "disposeChildren";
    static constexpr const char* P_moveEnable = "moveEnable";
    static constexpr const char* P_moveInnerRect = "moveInnerRect";
    static constexpr const char* P_title = "title";
    static constexpr const char* P_titleText = "titleText";
    static constexpr const char* P_titleOuterRectPos = "titleOuterRectPos";
    static constexpr const char* P_escEnable = "escEnable";
    static constexpr const char* P_enterEnable = "enterEnable";

    /// For the game client's own use.
    unsigned frameType = 0;

    const QString& backStyle() const { return backStyle_; }
    void setBackStyle(const QString& stylename);
    void setBackgound(const rt::Ref<rt::DisplayObject>& background);

    // Content hangs in container_ and not in the window itself, so it stays one layer among the
    // window's parts. container_ has to exist before this is called.
    void addToContent(const rt::Ref<rt::DisplayObject>& display) { container_->addChild(display); }
    // The index counts within container_, so 0 is the bottom of the content and not the bottom of
    // the window.
    void addToContentAt(const rt::Ref<rt::DisplayObject>& display, int index) {
        container_->addChildAt(display, index);
    }
    double containerX() const { return containerX_; }
    // An equal value is ignored: the field starts at 0, so setContainerX(0) on a new window marks
    // nothing and causes no redraw.
    void setContainerX(double x) { change(containerX_, x, P_containerX); }
    double containerY() const { return containerY_; }
    void setContainerY(double y) { change(containerY_, y, P_containerY); }
    /// When false, the content outlives the window and is its owner's to dispose of.
    bool disposeChildren() const { return disposeChildren_; }
    void setDisposeChildren(bool dispose) { change(disposeChildren_, dispose, P_disposeChildren); }

    const QString& titleStyle() const { return titleStyle_; }
    void setTitleStyle(const QString& stylename);
    void setTitle(const rt::Ref<rt::TextField>& title);
    const QString& titleText() const { return titleText_; }
    // The text is kept in the window, so it can be set and read whether or not there is a title
    // field.
    void setTitleText(const QString& text) { change(titleText_, text, P_titleText); }
    const QString& titleOuterRectPosString() const { return titleOuterRectPosString_; }
    void setTitleOuterRectPosString(const QString& numbers);

    const QString& moveInnerRectString() const { return moveInnerRectString_; }
    void setMoveInnerRectString(const QString& numbers);
    // Takes effect in the redraw, where updateListeners adds or removes the press listener on
    // moveRect_.
    void setMoveEnable(bool enable) { change(moveEnable_, enable, P_moveEnable); }

    const QString& closestyle() const { return closestyle_; }
    void setClosestyle(const QString& stylename);
    const rt::Ref<BaseButton>& closeButton() const { return closeButton_; }
    void setCloseButton(const rt::Ref<BaseButton>& button);
    const QString& closeInnerRectString() const { return closeInnerRectString_; }
    void setCloseInnerRectString(const QString& numbers);
    bool closeButtonEnable() const { return closeButtonEnable_; }
    /// Reaches the present close button only, and does so even when the value is unchanged.
    void setCloseButtonEnable(bool enable);

    bool escEnable() const { return escEnable_; }
    void setEscEnable(bool enable) { change(escEnable_, enable, P_escEnable); }
    bool enterEnable() const { return enterEnable_; }
    // Even when enabled, Enter sends no FrameEvent while the focus is an input text field.
    void setEnterEnable(bool enable) { change(enterEnable_, enable, P_enterEnable); }

    void dispose() override;

protected:
    void construct() override;
    void init() override;
    void addChildren() override;
    void onProppertiesUpdate() override;

    virtual void onMouseClickSetFocus(rt::MouseEvent& press);
    virtual void onAddToStage(rt::Event& event);
    // An override that does not call this version also loses the close sound and the CLOSE_CLICK
    // answer.
    virtual void onCloseClick(rt::Event& click);
    virtual void onKeyDown(rt::KeyboardEvent& event);
    /// Dispatches a FrameEvent with that code.
    virtual void onResponse(int type, bool payType = true);
    virtual void onFrameMoveStart(rt::MouseEvent& press);
    // Serves both the release of the mouse and a pointer that leaves the stage, which onMoveWindow
    // passes on to it.
    virtual void onFrameMoveStop(rt::MouseEvent& event);
    virtual void updateClosePos();
    virtual void updateContainerPos();
    virtual void updateMoveRect();
    virtual void updateTitlePos();
    virtual void onMoveWindow(rt::MouseEvent& move);

    rt::Ref<rt::DisplayObject> backgound_;
    rt::Ref<rt::Sprite> container_;
    rt::Ref<rt::TextField> title_;
    rt::Ref<rt::Sprite> moveRect_;
    rt::Ref<BaseButton> closeButton_;

private:
    void layOutParts();
    // Reads the marked names, so it has to run inside a redraw, before draw clears them.
    void updateListeners();
    bool holdsFocus() const;
    // Ends a drag without announcing it. onFrameMoveStop is the one that dispatches
    // FRAME_MOVE_COMPLETE first.
    void endDrag();
    void releaseCloseButton();

    QString backStyle_;
    double containerX_ = 0;
    double containerY_ = 0;
    QString titleStyle_;
    QString titleText_;
    QString titleOuterRectPosString_;
    rt::Ref<OuterRectPos> titleOuterRectPos_;
    QString moveInnerRectString_;
    rt::Ref<InnerRectangle> moveInnerRect_;
    QString closestyle_;
    QString closeInnerRectString_;
    rt::Ref<InnerRectangle> closeInnerRect_;
    bool disposeChildren_ = true;
    bool moveEnable_ = false;
    bool closeButtonEnable_ = false;
    // With this and enterEnable_ both false, as at the start, the window does not listen for keys
    // at all.
    bool escEnable_ = false;
    bool enterEnable_ = false;
    // True from onFrameMoveStart until endDrag, which uses it to call stopDrag once per drag.
    bool isDragged_ = false;
    bool isReleased_ = false;
};

} // namespace framework
