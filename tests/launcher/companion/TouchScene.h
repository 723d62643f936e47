#pragma once

#include "launcher/base/Capas.h"
#include "launcher/companion/tactil/Tactil.h"
#include "runtime/text/TextField.h"
#include "tests/game_support/QuickLoader.h"
#include "tests/game_support/StandinGame.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {

/// The stand-in game on a phone's screen, for the tests of playing it by touch.
class TouchScene : public LauncherTest {
protected:
    /// Longer than anything that joins two touches or two Enters.
    static constexpr rt::Millis PAUSE = 600;

    TouchScene() { window = {2400, 1080}; }

    void play() {
        setGame(installQuickLoader(server));
        enterGame();
    }

    /// Runs one of the game's commands, and lets what it shows fade in.
    rt::Ref<rt::Sprite> open(const QString& command) {
        const auto shown = client.run(command).as<rt::Sprite>();
        rig.advance(1000);
        client.takeTrace();
        return shown;
    }

    void tapAndWait(QPointF point) {
        finger.tap(point);
        rig.advance(PAUSE);
    }
    void tapAndWait(const QString& name) { tapAndWait(centreOf(client.find(name))); }

    QRectF boundsOf(const QString& name) { return client.find(name)->getBounds(&stage()); }
    QPointF leftOf(const QString& name, double distance) {
        const QRectF bounds = boundsOf(name);
        return {bounds.left() - distance, bounds.center().y()};
    }

    launcher::Capas& layers() { return piece<launcher::Capas>(); }
    QString summary() { return piece<launcher::Tactil>().textoTactil(); }

    StandinGame client{rig};
};

} // namespace test
