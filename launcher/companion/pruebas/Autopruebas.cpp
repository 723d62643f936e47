/*
 * Reads the bench's option words and lines, applies the settings at once and puts actions and
 * scripts on timers. The settings come first, so that whatever runs later finds them in place.
 * Words are looked up when the timers are set, not when they fire. Several words may be present
 * together, and their scripts then share the same running launcher.
 */
#include "launcher/companion/pruebas/Autopruebas.h"

#include "launcher/base/Opciones.h"
#include "launcher/companion/calidad/CalidadGrafica.h"
#include "launcher/companion/menu/MenuApp.h"
#include "launcher/companion/pruebas/PruebaApp108.h"
#include "launcher/companion/pruebas/PruebaCombate.h"
#include "launcher/companion/pruebas/PruebaConexion.h"
#include "launcher/companion/pruebas/PruebaEfectos.h"
#include "launcher/companion/pruebas/PruebaLogin.h"
#include "launcher/companion/pruebas/PruebaRecarga.h"
#include "launcher/companion/pruebas/PruebaTactil.h"
#include "launcher/companion/pruebas/PruebasBreves.h"
#include "launcher/shell/diagnostico/PanelDiag.h"
#include "launcher/shell/vigilancia/VigiaMemoria.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace launcher {

namespace {

/// The lines of the self-test file.
enum Linea { Usuario, Clave, Palabras, UsuarioDelGuion, ClaveDelGuion };

} // namespace

void Autopruebas::empezar(const QStringList& lineas) {
    aplicarAjustes();
    programarAcciones();
    programarGuiones(lineas);
    // Needs at least two lines and a user that is not empty; otherwise no login is started here.
    if (lineas.size() > Clave && !lineas[Usuario].isEmpty())
        login_->entrarSolo({lineas[Usuario], lineas[Clave]});
}

void Autopruebas::aplicarAjustes() {
    if (marcha().conPrueba("cajapropia"))
        opciones().modoCaja.poner(true);
    // If several qualities are given, the last in this order wins, so Baja beats Alta. The origin
    // is set as well, so that the value counts as the player's own choice.
    for (const Calidad calidad : {Calidad::Alta, Calidad::Media, Calidad::Baja}) {
        if (marcha().conPrueba(format("calidad={}", calidad))) {
            opciones().calidad.poner(calidad);
            opciones().calidadOrigen.poner(OrigenCalidad::Jugador);
        }
    }
    // Without a number the threshold keeps its present value; the two memory limits below work the
    // same way.
    if (const auto fps = numero("fpsauto"))
        calidadGrafica_->setFpsUmbral(*fps);
    if (marcha().conPrueba("ocultartodo")) {
        for (const Grupo grupo : GRUPOS)
            opciones().ocultar(grupo).poner(true);
    }
    if (const auto megas = numero("memaviso"))
        vigiaMemoria_->setMemAvisoMb(*megas);
    if (const auto megas = numero("memreinicio"))
        vigiaMemoria_->setMemReinicioMb(*megas);
}

void Autopruebas::programarAcciones() {
    if (marcha().conPrueba("sttest"))
        breves_->mostrarCampoNativo();
    conPalabra("descolocar", 30'000, [this] { breves_->descolocarChat(); });
    // A number with the word replaces the 40 seconds: "fondo=15" gives a delay of 15'000.
    conPalabra("fondo", segundos("fondo").value_or(40'000), [this] { breves_->pasarPorElFondo(); });
    conPalabra("diag", 45'000, [this] { panelDiag_->abrirDiag(); });
    conPalabra("menu", 75'000, [this] { menuApp_->abrirMenu(); });
    // This one has no default delay: without a number nothing is scheduled.
    if (const auto retraso = segundos("camara"))
        after(*retraso, [this] { breves_->liberarCamara(); });
}

void Autopruebas::programarGuiones(const QStringList& lineas) {
    // QStringList::value gives an empty string for a line that is not there, so a short file is no
    // error here. The lambda below copies the account, as it runs long after this method has
    // returned.
    const PruebaLogin::Cuenta cuenta{lineas.value(UsuarioDelGuion), lineas.value(ClaveDelGuion)};
    conPalabra("tactillogin", 5000, [this, cuenta] { login_->pruebaLogin(cuenta); });
    programarConexion();
    // The number is the pause handed to the script; the start stays at five seconds.
    if (const auto pausa = segundos("recargar"))
        after(5000, [this, pausa] { recarga_->pruebaRecarga(*pausa); });
    conPalabra("app1015", 15'000, [this] { efectos_->esperarPrueba1015(); });
    conPalabra("combfuego", 15'000, [this] { combate_->esperarCombFuego(); });
    conPalabra("app108", 15'000, [this] { app108_->esperarPrueba108(); });
    // Left out when tactillogin is asked for, so that the two scripts are not both started.
    if (!marcha().conPrueba("tactillogin"))
        conPalabra("tactil", 20'000, [this] { tactil_->esperarParaPrueba(); });
}

void Autopruebas::programarConexion() {
    const PruebaConexion::Plan plan{.perdida = segundos("perdida"),
                                    .bg = segundos("perdidabg"),
                                    .pulsar = segundos("pulsar"),
                                    .chat = segundos("chatprisa")};
    // "pulsar" only adds to a plan and starts nothing by itself. A value of 0 counts as given,
    // because the test is for presence.
    if (plan.perdida || plan.bg || plan.chat)
        after(5000, [this, plan] { conexion_->pruebaConexion(plan); });
}

void Autopruebas::conPalabra(const QString& palabra, Millis retraso, std::function<void()> accion) {
    if (marcha().conPrueba(palabra))
        after(retraso, std::move(accion));
}

std::optional<int> Autopruebas::numero(const QString& palabra) const {
    // The equals sign must follow the word directly, so "perdida" does not pick up the number of
    // "perdidabg=20". The first match counts.
    const auto hallazgo = QRegularExpression(palabra + "=([0-9]+)").match(marcha().opcionesPrueba);
    if (!hallazgo.hasMatch())
        return std::nullopt;
    // Limited while still a double, so a number too long for an int becomes the largest int.
    return rt::toInt(std::min<double>(rt::toNumber(hallazgo.captured(1)), std::numeric_limits<int>::max()));
}

std::optional<Millis> Autopruebas::segundos(const QString& palabra) const {
    const auto cuantos = numero(palabra);
    // "chatprisa=3" becomes 3000; a missing number stays missing and does not turn into zero.
    return cuantos ? std::optional(Millis{1000} * *cuantos) : std::nullopt;
}

} // namespace launcher
