#include "tests/launcher_support/SignIn.h"

#include "launcher/base/Capas.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "runtime/text/TextField.h"

namespace test {

namespace {

/// Longer than the text bar needs to open, and to take another Enter.
constexpr rt::Millis TYPING_PAUSE = 500;

} // namespace

void typeSignIn(Rig& rig, Finger& finger, Keyboard& keyboard, launcher::Lanzador& lanzador,
                const QString& user, const QString& password) {
    const auto fillIn = [&](rt::TextField& field, const QString& text) {
        // Enter in the user field opens the text bar on the password field by itself.
        if (!lanzador.pieza<launcher::Capas>().capaTeclado) {
            field.setText({});
            finger.tap(&field);
            rig.advance(TYPING_PAUSE);
        }
        keyboard.type(text + '\n');
    };
    auto& screen = lanzador.pieza<launcher::PantallaInicio>();
    if (!screen.campoUsuario() || !screen.campoClave())
        return;
    screen.campoClave()->setText({});
    fillIn(*screen.campoUsuario(), user);
    rig.advance(TYPING_PAUSE);
    fillIn(*screen.campoClave(), password);
}

} // namespace test
