/*
 * Signs in by two routes: `entrarSolo` fills in the form directly and submits it, while
 * `pruebaLogin` asks for a tap on the user field and then types through the text bar. The second
 * route depends on Intro moving the bar from the user field to the password field, and checks that
 * before it types the password.
 */
#include "launcher/companion/pruebas/PruebaLogin.h"

#include "launcher/base/Sesion.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/companion/tactil/Objetos.h"
#include "launcher/shell/inicio/Acceso.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "runtime/text/TextField.h"

namespace launcher {

void PruebaLogin::entrarSolo(const Cuenta& cuenta) {
    if (sesion().abierta() || !pantallaInicio_->campoUsuario())
        return;
    // The account is copied into the step, as the caller's reference may be gone after four
    // seconds.
    after(4000, [this, cuenta] {
        pantallaInicio_->campoUsuario()->setText(cuenta.usuario);
        pantallaInicio_->campoClave()->setText(cuenta.clave);
        pantallaInicio_->setRecordar(marcha().conPrueba("recordar"));
        acceso_->entrar();
    });
}

void PruebaLogin::pruebaLogin(const Cuenta& cuenta) {
    const rt::TextField* campo = pantallaInicio_->campoUsuario();
    if (!campo)
        return paso("PRUEBA login: no hay caja de usuario");
    pantallaInicio_->setRecordar(false);
    const QRectF caja = zonaDe(*campo);
    // Near the left end at mid-height: a box from x 200, with y from 100 to 130, gives (240, 115).
    pedir("PRUEBA usuario " + enPixeles({caja.left() + 40, caja.center().y()}));
    cuando([this] { return barraAbierta(); }, [this, cuenta] { conLaBarraAbierta(cuenta); }, SONDEO_BARRA);
}

void PruebaLogin::conLaBarraAbierta(const Cuenta& cuenta) {
    // Asks afresh at each call which field the bar is editing, as that changes between the steps
    // below.
    const auto enLaClave = [this] { return barraTexto().editTf() == pantallaInicio_->campoClave(); };

    paso("PRUEBA barra usuario abierta");
    after(1500, [this, cuenta] {
        escribir(cuenta.usuario);
        paso("PRUEBA usuario escrito");
    });
    after(3500, [this] { pulsarIntro(); });
    // Leaves a second after Intro for the bar to change fields. The user name is read from the
    // form, which shows whether the typed text got there.
    after(4500, [this, enLaClave] {
        paso(format("PRUEBA barra contraseña {} · usuario «{}»", enLaClave() ? "abierta" : "NO",
                    pantallaInicio_->campoUsuario()->text()));
    });
    after(6000, [this, cuenta, enLaClave] {
        // Any other field would show the password, and hand it to the journal.
        if (!enLaClave())
            return pasoError("PRUEBA contraseña NO escrita: la barra no está en su caja");
        escribir(cuenta.clave);
        paso("PRUEBA contraseña escrita");
    });
    after(8000, [this] {
        pulsarIntro();
        paso(format("PRUEBA intro en la contraseña: barra {}", suerteDeLaBarra()));
    });
}

} // namespace launcher
