#pragma once

#include "gameloader/register/MainFigureView.h"
#include "tests/gameloader/LoaderRun.h"
#include "tests/support/Finger.h"
#include "tests/support/Keyboard.h"

namespace test {

/// The player of the account without a character, who works the creation screen through real input.
class Creator {
public:
    explicit Creator(LoaderRun& run) : run_(run), finger_(run.rig), keyboard_(run.rig) {}

    /// Starts the loader and waits for the creation screen. False when it doesn't come.
    [[nodiscard]] bool open();
    /// The same, and on to the name view with the default role.
    [[nodiscard]] bool openNameView();

    void tapRole(int index) { finger_.tap(rolePoint(index)); }
    void tapConfirm();
    void tapBack();
    /// Replaces the field's text.
    void typeName(const QString& name);
    /// Types the name, taps the enter button and leaves time for the answer.
    void submit(const QString& name);
    /// Lets every motion end.
    void settle() { run_.rig.advance(1'000); }

    rt::Ref<gameloader::RoleItem> role(int index);
    /// The middle of the role's card.
    QPointF rolePoint(int index);
    /// The roles whose selection frame is playing.
    QList<int> selectedRoles();
    rt::Ref<gameloader::ChooseView> choice() { return run_.find<gameloader::ChooseView>(); }
    rt::Ref<gameloader::InputNameView> nameView() { return run_.find<gameloader::InputNameView>(); }
    QString alert();

private:
    LoaderRun& run_;
    Finger finger_;
    Keyboard keyboard_;
};

} // namespace test
