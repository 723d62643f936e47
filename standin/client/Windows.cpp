/*
 * Builds the client's windows and its tutorial hint. The welcome, settings and alert windows are
 * made from a style name by the component factory and then centred on a layer. GameWindow gives
 * them a body to fill and closes them at a response; the content comes from a subclass's construct
 * or from the function that opens the window. The hint is a plain sprite outside this scheme, and
 * its own button removes it.
 */
#include "standin/client/Windows.h"

#include "framework/events/FrameEvent.h"
#include "runtime/core/DefineClass.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Commands.h"
#include "standin/client/Managers.h"
#include "standin/client/Widgets.h"

namespace standin::client {
namespace {

using framework::FrameEvent;
using framework::LayerManager;

class BaseAlerFrame final : public GameWindow {
    void construct() override {
        // The base goes first: it attaches the body and the listener that closes the window.
        GameWindow::construct();
        // The button does not dispose of the window itself. It reports a submit, and closing is
        // left to the response listener in GameWindow.
        addButton(body(), {"alertOk", "Aceptar"}, {120, 62},
                  [this] { onResponse(FrameEvent::SUBMIT_CLICK); });
    }
};

class SettingsFrame final : public GameWindow {
    void construct() override {
        GameWindow::construct();
        addSwitch("sceneEffects", "Efectos de escena", &SharedManager::allowSceneEffect, 0);
        addSwitch("hitEffects", "Efectos de golpe", &SharedManager::allowAttactedEffect, 40);
        addSwitch("music", "Música", &SharedManager::allowMusic, 80);
    }

    // Ties one button to one flag, given as a pointer to member, so a new setting takes one more
    // call. The name must be unique within the body, because the click finds its button by it.
    void addSwitch(const QString& name, const QString& caption, bool SharedManager::*flag, double y) {
        SharedManager& settings = singleton<SharedManager>();
        // Reads the flag at each call, so it serves for the first caption and for every later one.
        const auto word = [&settings, flag] { return settings.*flag ? "Sí" : "No"; };
        addLabel(body(), caption, {0, y + 5, 180, 24});
        addButton(body(), {name, word()}, {190, y}, [this, &settings, flag, name, word] {
            // The flag flips before the caption is made, so the button shows the new state: from
            // "Sí" the flag turns false, the text becomes "No", and then the settings are saved.
            settings.*flag = !(settings.*flag);
            body().getChildByName(name)->set("text", word());
            settings.save();
        });
    }
};

// Constants in one file are initialised in order, so the base class is defined ahead of the two
// that derive from it.
const auto windowClass =
    rt::defineClass<GameWindow, framework::Frame>(codeUnit, "dravik.view.GameWindow").constructor();
const auto alertClass =
    rt::defineClass<BaseAlerFrame, GameWindow>(codeUnit, "com.fennick.ui.controls.alert.BaseAlerFrame")
        .constructor();
const auto settingsClass =
    rt::defineClass<SettingsFrame, GameWindow>(codeUnit, "settings.SettingsFrame").constructor();

rt::Ref<GameWindow> showWindow(rt::Domain& game, const QString& style, int layer, int background) {
    const auto window = game.singleton<framework::ComponentFactory>().creat(style).as<GameWindow>();
    game.singleton<LayerManager>().addToLayer(
        window, layer, {.center = true, .isAutoCenter = true, .blockBackgound = background});
    return window;
}

} // namespace

rt::Ref<GameWindow> GameWindow::open(rt::Domain& game, const QString& style) {
    return showWindow(game, style, LayerManager::GAME_DYNAMIC_LAYER, LayerManager::NONE_BLOCKGOUND);
}

// A subclass that overrides this must call it, or its body never joins the content and no response
// closes it.
void GameWindow::construct() {
    Frame::construct();
    addToContent(body_);
    // The listener does not look at which response came, so any of them closes the window.
    addEventListener(FrameEvent::RESPONSE, {this, [this] { dispose(); }});
}

rt::Value openWelcome(rt::Domain& game) {
    const auto window = GameWindow::open(game, "welcome");
    addLabel(window->body(),
             "Este pueblo es un decorado para probar el lanzador. Los botones de abajo abren ventanas, "
             "minijuegos y un combate.",
             {0, 0, 328, 90});
    return window;
}

rt::Value openSettings(rt::Domain& game) {
    return GameWindow::open(game, "settings");
}

rt::Value showAlert(rt::Domain& game, const QString& message) {
    const auto alert =
        showWindow(game, "alert", LayerManager::STAGE_DYANMIC_LAYER, LayerManager::BLCAK_BLOCKGOUND);
    // The box ends at y 54, above the button that BaseAlerFrame puts at 62.
    addLabel(alert->body(), message, {0, 6, 328, 48}, {.align = rt::TextAlign::Center});
    return alert;
}

rt::Value showTutorial(rt::Domain& game) {
    const auto hint = game.make<rt::Sprite>();
    drawPanel(*hint, {0, 0, 260, 90}, 1);
    addLabel(*hint, "Toca el chat para escribir.", {0, 12, 260, 24}, {.align = rt::TextAlign::Center});
    // Captures a plain pointer, since a counted reference held by the hint's own button would keep
    // the hint alive through itself.
    addButton(*hint, {"tutorialOk", "Vale"}, {86, 46}, [hint = hint.get()] { hint->removeFromParent(); });
    game.singleton<LayerManager>().addToLayer(
        hint, LayerManager::GAME_TOP_LAYER,
        {.center = true, .blockBackgound = LayerManager::BLCAK_BLOCKGOUND});
    return hint;
}

} // namespace standin::client
