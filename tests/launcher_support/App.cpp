/*
 * Runs the launcher inside a test: it prepares files and server, creates the launcher on the
 * simulated device, types and taps as the player, and keeps its own copy of the journal. An
 * observer set in start fills that copy, and note puts error lines into a second list, which the
 * destructor turns into test failures. Calls that reach the launcher's pieces need start first,
 * and game needs loadGame.
 */
#include "tests/launcher_support/App.h"

#include "launcher/base/Capas.h"
#include "launcher/base/Juego.h"
#include "launcher/base/Registro.h"
#include "launcher/base/Sesion.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "runtime/device/Application.h"
#include "runtime/movie/Loader.h"
#include "runtime/storage/EncryptedStore.h"
#include "runtime/storage/Files.h"
#include "runtime/text/TextField.h"
#include "tests/launcher_support/SignIn.h"
#include "tests/support/Texts.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace test {

namespace {

constexpr rt::Millis FIRST_ANSWERS = 100;

} // namespace

App::App(bool writesInline) : rig(writesInline) {
    const QDir shipped(QCoreApplication::applicationDirPath() + "/package");
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), QDir(rig.packageDirectory()).filePath(name));
    setGame(testGameMovie());
}

App::~App() {
    // Allowed pieces are applied only at the end, so they also cover errors logged before they
    // were allowed.
    for (const QString& piece : allowedErrors_)
        takeErrors(piece);
    for (const QString& line : errors_)
        ADD_FAILURE() << "Unexpected in the journal: " << line.toStdString();
    // Comes after the failures are added, because HasFailure has to see them for the journal to be
    // printed.
    if (::testing::Test::HasFailure() || qEnvironmentVariableIsSet("QUENFIELD_JOURNAL"))
        std::cout << "The journal:\n" << journal_.join('\n').toStdString() << '\n';
}

void App::setGame(const QByteArray& movie) {
    server.resources().set(standin::Resources::LOADER_MOVIE, movie);
    writePackageFile(standin::Resources::LOADER_MOVIE, movie);
}

void App::writePackageFile(const QString& name, const QByteArray& content) {
    rt::replaceFile(QDir(rig.packageDirectory()).filePath(name), content);
}

void App::writePrivateFile(const QString& name, const QByteArray& content) {
    rig.service<rt::Files>().storage().replace(name, content);
}

QString App::privateFile(const QString& name) {
    return QString::fromUtf8(rig.service<rt::Files>().storage().read(name).value_or(QByteArray()));
}

void App::storeSetting(const QString& key, const QString& value) {
    rig.service<rt::EncryptedStore>().setItem(key, value.toUtf8());
}

void App::start() {
    resize(window);
    lanzador_ = rig.runtime().createDomain()->make<launcher::Lanzador>();

    auto& registro = piece<launcher::Registro>();
    journal_.clear();
    // Lines written during the launcher's creation precede the observer, so they are copied first.
    // The clock does not advance between the two steps.
    for (const QString& line : registro.diagLineas())
        note(line);
    registro.alEscribir({rig.observer(), [this, &registro] { note(registro.diagLineas().last()); }});
    rig.advance(FIRST_ANSWERS);
}

void App::kill() {
    // Releases the launcher before the rig restarts. The null also tells a later loadGame to start
    // a new one.
    lanzador_ = nullptr;
    rig.restart();
}

void App::restart() {
    kill();
    start();
}

void App::signIn(const QString& user, const QString& password) {
    typeSignIn(rig, finger, keyboard, *lanzador_, user, password);
}

void App::loadGame() {
    if (!lanzador_)
        start();
    // After a restart the session may already be open. Then a tap takes the place of the form,
    // unless a load is under way and only the wait remains.
    if (!piece<launcher::Sesion>().abierta())
        signIn();
    else if (!marcha().cargaEnCurso)
        tap("Jugar");
    const auto loader = [this] { return lanzador_->getChildAt(0).as<rt::Loader>(); };
    EXPECT_TRUE(rig.advanceUntil([&] { return loader() && loader()->content(); }))
        << "The game was not loaded.";
}

void App::enterGame() {
    loadGame();
    EXPECT_TRUE(rig.advanceUntil([this] { return marcha().juegoArrancado; })) << "The game did not come up.";
}

void App::resize(QSize size) {
    // Kept for the next start, so a restart comes up in the latest size.
    window = size;
    rig.device().screen().screenFacts.resolution = size;
    stage().setFullScreenSize(size);
    stage().setWindowSize(size);
}

void App::goToBackground() {
    rig.service<rt::Application>().deactivate();
}

void App::comeBack() {
    rig.service<rt::Application>().activate();
}

TestGame& App::game() {
    return *lanzador_->getChildAt(0).as<rt::Loader>()->content().as<TestGame>();
}

rt::Ref<rt::Class> App::gameClass(const QString& name) {
    return piece<launcher::Juego>().claseJuego(name);
}

rt::Ref<rt::TextField> App::textOnScreen(const QString& piece) {
    return topmostText(&stage(), [&](const QString& text) { return text.contains(piece); });
}

bool App::shows(const QString& piece) {
    return static_cast<bool>(textOnScreen(piece));
}

void App::tap(const QString& label) {
    const auto field = topmostText(&stage(), [&](const QString& text) { return text == label; });
    // A failed ASSERT leaves only this function: the calling test is marked as failed but runs on.
    ASSERT_TRUE(field) << "Nothing on screen reads \"" << label.toStdString() << "\".";
    finger.tap(field);
    rig.advance();
}

bool App::waitForLine(const QString& piece, rt::Millis limit) {
    // Earlier lines do not count, and the index is kept between polls so that no line is checked
    // again after a mismatch. With 10 lines at the call the search begins at index 10, and an
    // unrelated new line moves it to 11.
    qsizetype next = journal_.size();
    const auto hasCome = [&] {
        while (next < journal_.size() && !journal_[next].contains(piece))
            ++next;
        return next < journal_.size();
    };
    return rig.advanceUntil(hasCome, limit);
}

int App::takeErrors(const QString& piece) {
    // Matches are removed, so a second call with the same piece counts only errors logged since
    // the first.
    return static_cast<int>(errors_.removeIf([&](const QString& line) { return line.contains(piece); }));
}

void App::note(const QString& line) {
    // Drops the first two fields separated by spaces: "a b ERROR x" is kept as "ERROR x", which
    // the prefix test below relies on. Since start does not clear errors_, errors of earlier runs
    // in the same test still count.
    journal_ << line.section(' ', 2);
    if (journal_.last().startsWith("ERROR "))
        errors_ << journal_.last();
}

} // namespace test
