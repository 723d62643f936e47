/*
 * Signs the player in and out through the web service, and closes the app. `entrar` checks the
 * form and sends the request; `alResponder` opens the session only after both the `ok` and the
 * token have passed, then hands over to `Ticket`. `marcha().ocupado` is raised between request and
 * answer, so a second press meanwhile does nothing. Both ways of closing the app mark the state as
 * `Salida` first, which `VezAnterior` reads at the next start.
 */
#include "launcher/shell/inicio/Acceso.h"

#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Registro.h"
#include "launcher/base/Sesion.h"
#include "launcher/base/Textos.h"
#include "launcher/shell/carga/Ticket.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "runtime/device/Application.h"
#include "runtime/text/TextField.h"

namespace launcher {

namespace {
constexpr Millis ESPERA_MAXIMA_AL_SALIR = 1500;
}

QString errorDelServicio(const Respuesta& respuesta, const QString& siFalta) {
    const QString error = respuesta.errorDelServicio();
    return error.isEmpty() ? siFalta : error;
}

QString mensajeDeFallo(const Respuesta& respuesta, const QString& intento) {
    // The service's own words win over both fallbacks. Without them, a status of 503 while signing
    // in gives "No se pudo iniciar sesión (503)."
    return errorDelServicio(respuesta,
                            respuesta.estado == 0
                                ? "No hay conexión con el servidor. Comprueba Internet y vuelve a intentarlo."
                                : format("{} ({}).", intento, respuesta.estado));
}

void Acceso::entrar() {
    // The form may not be on the screen, and its fields are dereferenced just below.
    if (marcha().ocupado || marcha().cargaEnCurso || !pantallaInicio_->campoUsuario())
        return;
    // The user name is trimmed but the password is taken as typed, since spaces may belong to it.
    const QString usuario = pantallaInicio_->campoUsuario()->text().trimmed();
    const QString clave = pantallaInicio_->campoClave()->text();
    if (usuario.isEmpty() || clave.isEmpty())
        return pantallaInicio_->aviso("Escribe tu usuario y tu contraseña.", true);

    marcha().ocupado = true;
    pantallaInicio_->aviso("Iniciando sesión…");
    paso("iniciando sesión como " + usuario);
    web().api("/api/app/entrar", {{"usuario", usuario}, {"clave", clave}}, {this, &Acceso::alResponder});
}

void Acceso::alResponder(const Respuesta& respuesta) {
    // Lowered before any of the returns, so that the player can try again after each kind of
    // failure.
    marcha().ocupado = false;
    const QJsonObject cuenta = respuesta.json();
    if (!comoCierto(cuenta["ok"])) {
        pasoError(format("inicio de sesión: HTTP {} · {}", respuesta.estado,
                         errorDelServicio(respuesta, "sin respuesta")));
        return pantallaInicio_->aviso(mensajeDeFallo(respuesta, "No se pudo iniciar sesión"), true);
    }

    // Stored, such a token would make every later request fail to be built, start after start.
    const QString token = comoTexto(cuenta["token"]);
    if (!Sesion::tokenUsable(token)) {
        pasoError(format("inicio de sesión: HTTP {} · la respuesta dice ok pero no trae un token de sesión "
                         "válido ({} car.): no se guarda nada",
                         respuesta.estado, token.size()));
        return pantallaInicio_->aviso(
            errorDelServicio(respuesta,
                             "El servidor no ha dado una sesión válida. Vuelve a intentarlo más tarde."),
            true);
    }

    paso(format("inicio de sesión: HTTP {} OK ({})", respuesta.estado, comoTexto(cuenta["nombre"])));
    sesion().abrirSesion({token, comoTexto(cuenta["usuario"]), comoTexto(cuenta["nombre"])},
                         pantallaInicio_->recordar());
    ticket_->jugar();
}

void Acceso::salirDeCuenta(bool cerrarApp) {
    const auto cerrar = [this] { service<rt::Application>().exit(); };
    // Marked before the wait below, so that being killed during it still counts as a wanted exit.
    if (cerrarApp)
        registro().marcarEstado(Estado::Salida);
    // This has to come before `olvidarSesion`, which ends the session that the test and the
    // request depend on.
    if (sesion().abierta())
        web().api("/api/app/salir", {}, cerrarApp ? ClienteWeb::AlTerminar(this, cerrar) : nullptr);
    sesion().olvidarSesion();

    // The app closes at the answer or after 1.5 s, whichever is first. Without an open session no
    // request is made, and the timer alone closes it.
    if (cerrarApp)
        after(ESPERA_MAXIMA_AL_SALIR, cerrar);
    else
        pantallaInicio_->pantallaInicio("Has cerrado la sesión en este móvil.");
}

void Acceso::salirDeLaApp() {
    registro().marcarEstado(Estado::Salida);
    service<rt::Application>().exit();
}

} // namespace launcher
