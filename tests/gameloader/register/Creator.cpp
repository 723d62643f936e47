/*
 * Works the creation screen as a player would, by tapping and typing at places found in the live
 * views. The helpers look the views up anew for each step and depend on the order of children in
 * them. The screen has to be open before the other calls, since they use the views without a null
 * check.
 */
#include "tests/gameloader/register/Creator.h"

#include "runtime/text/TextEditor.h"

namespace test {

namespace {

// Places in the stacks of children.
constexpr int cardOfRole = 0;
constexpr int frameOfRole = 1;
constexpr int alertOfNameView = 4;

// The last child lies on top, and in both panels that is the button that leads to the other one.
rt::Ref<rt::DisplayObject> topChildOf(const rt::Ref<rt::Sprite>& panel) {
    return panel->children().back();
}

} // namespace

bool Creator::open() {
    // A fixed window keeps the stage coordinates that the tests use, such as a clear spot at {5,
    // 5}.
    run_.stage().setWindowSize({1000, 600});
    run_.start(standin::demo::WITHOUT_CHARACTER);
    const bool isOpen = run_.rig.advanceUntil([this] { return choice() != nullptr; });
    settle();
    return isOpen;
}

bool Creator::openNameView() {
    // Without the choice view there is no button to tap.
    if (!open())
        return false;
    tapConfirm();
    settle();
    return nameView()->visible();
}

void Creator::tapConfirm() {
    finger_.tap(topChildOf(choice()));
}

void Creator::tapBack() {
    finger_.tap(topChildOf(nameView()));
}

void Creator::typeName(const QString& name) {
    finger_.tap(nameView()->inputTxt());
    // The old text is selected and deleted first. The new one goes through the keyboard, so the
    // field's own limits apply and a "\n" acts as Enter.
    rt::TextEditor(*nameView()->inputTxt()).selectAll();
    keyboard_.press(rt::keys::BACKSPACE);
    keyboard_.type(name);
}

void Creator::submit(const QString& name) {
    typeName(name);
    finger_.tap(nameView()->enterGame());
    settle();
}

rt::Ref<gameloader::RoleItem> Creator::role(int index) {
    // Roles count from 1, so role n is child n.
    return choice()->getChildAt(index).as<gameloader::RoleItem>();
}

QPointF Creator::rolePoint(int index) {
    return centreOf(role(index)->getChildAt(cardOfRole));
}

QList<int> Creator::selectedRoles() {
    QList<int> selected;
    for (const auto& child : choice()->children()) {
        const auto item = child.as<gameloader::RoleItem>();
        // Children that are not roles cast to null and are passed over. Two frames playing at once
        // give two entries, which a single index would hide.
        if (item && item->getChildAt(frameOfRole).as<rt::MovieClip>()->isPlaying())
            selected << item->index;
    }
    return selected;
}

QString Creator::alert() {
    return nameView()->getChildAt(alertOfNameView).as<rt::TextField>()->text();
}

} // namespace test
