#pragma once

#include "launcher/base/Ajustes.h"
#include "launcher/base/Capas.h"
#include "launcher/base/Geometria.h"
#include "launcher/companion/hud/Hud.h"
#include "launcher/shell/Recarga.h"
#include "tests/game_support/QuickLoader.h"
#include "tests/game_support/StandinGame.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {

/// The launcher as a player reaches its bar, its options panel and its menu.
class OptionsFixture : public LauncherTest {
protected:
    StandinGame client{rig};

    void enterStandinGame() {
        setGame(installQuickLoader(server));
        enterGame();
    }

    /// In place, until the new game has had its first passes.
    void reload() {
        piece<launcher::Recarga>().recargarJuego("prueba");
        ASSERT_TRUE(rig.advanceUntil([this] { return !marcha().juegoArrancado; }));
        ASSERT_TRUE(rig.advanceUntil([this] { return marcha().juegoArrancado; }));
        rig.advance(PAUSE);
    }

    launcher::Capas& layers() { return piece<launcher::Capas>(); }
    launcher::Geometria& geometry() { return piece<launcher::Geometria>(); }
    launcher::Hud& bar() { return piece<launcher::Hud>(); }
    QString stored(const QString& key) { return piece<launcher::Ajustes>().leer(key); }
    /// Empty while there is none.
    QRectF sourceRect() { return stage().fullScreenSourceRect().value_or(QRectF()); }

    /// Both wait as a hand does between two taps.
    void press(int key) {
        keyboard.press(key);
        rig.advance(PAUSE);
    }
    void tapBar() {
        finger.tap(bar().zona().topLeft() + QPointF(10, 10));
        rig.advance(PAUSE);
    }

    /// Opens the options panel, taps what reads so, and closes the panel again.
    void choose(const QString& label) {
        tapBar();
        tap(label);
        press(rt::keys::BACK);
    }

private:
    static constexpr rt::Millis PAUSE = 600;
};

} // namespace test
