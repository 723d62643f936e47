/*
 * Fills the package folder, brings the launcher up on the rig and drives it to the game. Files and
 * settings have to be written before the launcher is made, or its start will not find them. The
 * reference to the launcher is empty until then, so signing in, playing and reaching for a piece
 * all need the start first.
 */
#include "fuzz/launcher/support/LauncherRig.h"

#include "launcher/base/Marcha.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/EncryptedStore.h"
#include "runtime/storage/Files.h"
#include "tests/launcher_support/SignIn.h"
#include "tests/launcher_support/TestGame.h"
#include "tests/support/TestDevice.h"

#include <QCoreApplication>
#include <QDir>

namespace fuzz {

namespace {

constexpr rt::Millis FIRST_ANSWERS = 100;
constexpr rt::Millis FIRST_FRAMES = 200;
const QSize WINDOW{1200, 600};

} // namespace

LauncherRig::LauncherRig() {
    const QDir shipped(QCoreApplication::applicationDirPath() + "/package");
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), QDir(rig.packageDirectory()).filePath(name));
    // Made once: the movie is the same for every input.
    static const QByteArray game = test::testGameMovie();
    server.resources().set(standin::Resources::LOADER_MOVIE, game);
    // Comes after the copying because QFile::copy never overwrites: this replaces a shipped movie
    // of the same name.
    writePackageFile(standin::Resources::LOADER_MOVIE, game);
}

LauncherRig::~LauncherRig() {
    // Let go before the rig advances, so that whatever its end sets off still runs; errors from
    // that last step are then taken too.
    lanzador_ = nullptr;
    rig.advance();
    rig.takeUncaughtErrors();
}

void LauncherRig::writePackageFile(const QString& name, const QByteArray& content) {
    rt::replaceFile(QDir(rig.packageDirectory()).filePath(name), content);
}

void LauncherRig::writePrivateFile(const QString& name, const QByteArray& content) {
    rig.service<rt::Files>().storage().replace(name, content);
}

void LauncherRig::storeSetting(const QString& key, const QString& value) {
    rig.service<rt::EncryptedStore>().setItem(key, value.toUtf8());
}

void LauncherRig::start() {
    rig.device().screen().screenFacts.resolution = WINDOW;
    auto& stage = rig.service<rt::Stage>();
    stage.setFullScreenSize(WINDOW);
    stage.setWindowSize(WINDOW);
    lanzador_ = rig.runtime().createDomain()->make<launcher::Lanzador>();
    rig.advance(FIRST_ANSWERS);
}

// An input that keeps the start screen from coming up leaves nothing to type into.
void LauncherRig::signIn() {
    test::typeSignIn(rig, finger, keyboard, *lanzador_, standin::demo::ACTIVE, standin::demo::PASSWORD);
}

void LauncherRig::play(rt::Millis limit) {
    // The extra frames run only if the game came up: with a limit of 8000, a start seen at 3000
    // ends near 3200, and one never seen ends at the limit.
    if (rig.advanceUntil([this] { return piece<launcher::Marcha>().juegoArrancado; }, limit))
        rig.advance(FIRST_FRAMES);
}

} // namespace fuzz
