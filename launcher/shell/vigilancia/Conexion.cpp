/*
 * Finds out that the game's socket has dropped, both from the events of its manager and by polling
 * its state. All these ways end in caida, which records the first drop and, in the foreground, has
 * the notice shown after a short wait. A drop in the background waits for vueltaConexion, which
 * reloads by itself unless the account was opened elsewhere; if no drop is known, it tests the
 * line with an echo.
 */
#include "launcher/shell/vigilancia/Conexion.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Registro.h"
#include "launcher/companion/hud/Eco.h"
#include "launcher/shell/Recarga.h"
#include "launcher/shell/vigilancia/AvisoCaida.h"
#include "runtime/core/ErrorEvent.h"

namespace launcher {

namespace {

constexpr const char* CUENTA_EN_OTRO_SITIO = "SLGSocketEvent3842";

/// The game may connect again by itself after an error.
constexpr Millis ESPERA_TRAS_ERROR = 300;
/// The game shows an alert of its own first, which the notice then takes over.
constexpr Millis ESPERA_AVISO = 400;
constexpr Millis PLAZO_ECO = 8000;

} // namespace

bool estaConectado(const Value& gestor) {
    const Value socket = gestor.get("socket");
    return !socket.isNull() && socket.get("connected").toBool();
}

void Conexion::vigilarConexion() {
    if (marcha().recargando)
        return;
    protegido({"conexión: ", &marcha().editErrores}, [this] {
        const auto gestor = juego().instancia(SOCKET_MANAGER).as<rt::EventDispatcher>();
        if (!gestor)
            return;
        // Listeners are added only when the manager changes; adopting it on every pass would
        // repeat the work and clear smConectado_.
        if (gestor != smVigilado_)
            adoptar(gestor);
        if (estaConectado(gestor))
            smConectado_ = true;
        else if (smConectado_)
            caida("el socket del juego ya no está conectado");
    });
}

void Conexion::adoptar(const Ref<rt::EventDispatcher>& gestor) {
    smVigilado_ = gestor;
    // Left true from an earlier manager, this would report a drop before the new socket had ever
    // opened.
    smConectado_ = false;
    gestor->addEventListener(rt::Event::CLOSE, {this, &Conexion::alCerrarSocket});
    gestor->addEventListener(rt::ErrorEvent::ERROR, {this, &Conexion::alErrorSocket});
    gestor->addEventListener(CUENTA_EN_OTRO_SITIO, {this, &Conexion::alOtroSitio});
    paso("conexión: se vigila el socket del juego (cierre, error y cuenta abierta en otro sitio)");
}

bool Conexion::esDelVigilado(const rt::Event& evento) const {
    // A manager that is no longer watched may still send events, and those must not count as a
    // drop of the current one.
    return evento.currentTarget() == smVigilado_.get();
}

void Conexion::alCerrarSocket(rt::Event& evento) {
    if (esDelVigilado(evento))
        caida("el servidor o la red cerró la conexión del juego");
}

void Conexion::alErrorSocket(rt::Event& evento) {
    if (!esDelVigilado(evento) || marcha().recargando)
        return;
    const auto* error = dynamic_cast<rt::ErrorEvent*>(&evento);
    paso("conexión: error en el socket del juego: " +
         (error && !error->text().isEmpty() ? error->text() : evento.type()));
    after(ESPERA_TRAS_ERROR, [this] {
        callado([this] {
            // The manager may have been let go during the wait, so it is checked along with its
            // socket.
            if (smVigilado_ && !estaConectado(smVigilado_))
                caida("error de red en el socket del juego");
        });
    });
}

void Conexion::alOtroSitio(rt::Event& evento) {
    if (!esDelVigilado(evento))
        return;
    // Only the cause is noted. The drop itself is still flagged by the close event, an error or
    // the poll.
    otroSitio_ = true;
    paso("conexión: el servidor avisa de que la cuenta entró desde otro sitio (3842): el juego no se "
         "recargará solo");
}

void Conexion::caida(const QString& motivo) {
    // Several signs can point to the same drop; the first one's reason is kept, and it brings a
    // single notice.
    if (caida_ || marcha().recargando)
        return;
    const bool enFondo = marcha().enSegundoPlano;
    caida_ = {motivo, enFondo};
    paso(format("CONEXIÓN PERDIDA: {}{}{} · {}", motivo,
                otroSitio_ ? " · la cuenta entró desde otro sitio" : "",
                enFondo ? " · en segundo plano: se recargará sola al volver" : "", memoria()));
    registro().volcarRegistro();
    if (!enFondo)
        after(ESPERA_AVISO, [this] { avisoCaida_->mostrarCaida(); });
}

void Conexion::vueltaConexion() {
    if (!marcha().juegoArrancado || marcha().recargando || marcha().enSegundoPlano)
        return;
    // Looks at the socket first, as a drop in the background may not have been noticed yet.
    vigilarConexion();
    if (!caida_)
        return probarConEco();
    // Reloading would close the session at the other place, so that choice is left to the player.
    if (otroSitio_)
        return avisoCaida_->mostrarCaida();
    paso(format("vuelta del segundo plano con la conexión caída ({}{}): se recarga el juego solo",
                caida_->motivo, caida_->enFondo ? ", se cayó estando en segundo plano" : ""));
    recarga_->recargarJuego("vuelta del segundo plano con la conexión caída");
}

// A connection that died in the background still looks open. The ping clock may replace the echo that is sent
// here before the time is up, so the answer to any echo counts as a sign of life.
void Conexion::probarConEco() {
    plazoEco_.cancel();
    // Taken before the echo is sent, so that its own answer changes the count: 12 now and still 12
    // after 8 s means silence, 13 a live server.
    const int respuestas = eco_->respuestas();
    if (!eco_->confirmado() || !eco_->hacerEco())
        return;
    plazoEco_ = after(PLAZO_ECO, [this, respuestas] {
        if (caida_ || marcha().enSegundoPlano || eco_->respuestas() != respuestas)
            return;
        caida("el servidor no contesta al eco del socket 8 s después de volver del segundo plano");
        if (!otroSitio_)
            recarga_->recargarJuego("vuelta del segundo plano: el servidor no contesta");
    });
}

void Conexion::soltarSocket() {
    if (smVigilado_)
        callado([this] { smVigilado_->get("socket").call("close", {false}); });
    smVigilado_ = nullptr;
    smConectado_ = false;
}

// The watched manager stays; letting go of it is the work of soltarSocket.
void Conexion::olvidarPartida() {
    plazoEco_.cancel();
    caida_.reset();
    otroSitio_ = false;
}

} // namespace launcher
