#pragma once

#include "launcher/Lanzador.h"
#include "launcher/base/Marcha.h"
#include "runtime/display/Stage.h"
#include "tests/launcher_support/TestGame.h"
#include "tests/support/Finger.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Rig.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestDevice.h"
#include "tests/support/TestTransport.h"

namespace rt {
class TextField;
}

namespace test {

/// The launcher on the rig, against the stand-in server, with the shipped package and the test game.
///
/// Nothing runs until `start`, so a test can prepare files, faults and the fields below first. An error line
/// in the journal fails the test unless the test has taken or allowed it.
class App {
public:
    /// `writesInline` as for the rig: a bench that times frames lets the disk's work go to its own thread.
    explicit App(bool writesInline = true);
    ~App();

    Rig rig;
    standin::Server& server = mountStandinServer(rig);
    Finger finger{rig};
    Keyboard keyboard{rig};
    /// The window, which is also the full screen, at the next start.
    QSize window{1200, 600};

    /// Makes that movie the one that the server hands out, and the one in the package.
    void setGame(const QByteArray& movie);
    void writePackageFile(const QString& name, const QByteArray& content);
    void writePrivateFile(const QString& name, const QByteArray& content);
    /// Empty for a missing file.
    QString privateFile(const QString& name);
    /// Stores a setting as an earlier run would have.
    void storeSetting(const QString& key, const QString& value);

    /// Starts the app and lets its first requests end.
    void start();
    /// Ends the run as a kill would, without beginning the next.
    void kill();
    void restart();
    /// Types into the form, as a player would, and sends it. No answer has come yet.
    void signIn(const QString& user = standin::demo::ACTIVE,
                const QString& password = standin::demo::PASSWORD);
    /// Does whatever is still needed of starting and signing in, until the game's movie has been loaded.
    void loadGame();
    /// Goes on until the launcher has seen the game come up.
    void enterGame();

    void resize(QSize size);
    void goToBackground();
    void comeBack();

    template <class T>
    T& piece() {
        return lanzador_->pieza<T>();
    }
    launcher::Marcha& marcha() { return piece<launcher::Marcha>(); }
    rt::Stage& stage() { return rig.service<rt::Stage>(); }
    /// The root of the test game, and a class of the running game.
    TestGame& game();
    rt::Ref<rt::Class> gameClass(const QString& name);

    /// The topmost text on screen that holds the piece; empty when there is none.
    rt::Ref<rt::TextField> textOnScreen(const QString& piece);
    bool shows(const QString& piece);
    /// Taps the topmost text that reads exactly so, and runs what is due at once.
    void tap(const QString& label);

    /// The lines of this run that hold the piece, without their time stamps. Error lines begin with "ERROR ".
    QStringList journal(const QString& piece = {}) const { return journal_.filter(piece); }
    int count(const QString& piece) const { return static_cast<int>(journal(piece).size()); }
    bool logged(const QString& piece) const { return count(piece) > 0; }
    /// Empties this copy of the journal, which unlike the launcher's has no limit.
    void forgetJournal() { journal_.clear(); }
    /// Advances until one more line holds the piece.
    [[nodiscard]] bool waitForLine(const QString& piece, rt::Millis limit = 60'000);
    /// How many error lines so far hold the piece. They no longer fail the test.
    int takeErrors(const QString& piece);
    /// Neither do any that hold this piece, now or later.
    void allowErrors(const QString& piece) { allowedErrors_ << piece; }

private:
    void note(const QString& line);

    rt::Ref<launcher::Lanzador> lanzador_;
    QStringList journal_;
    QStringList errors_;
    QStringList allowedErrors_;
};

} // namespace test
