/*
 * Times a numbered packet sent through the game's socket manager until the answer with the same
 * number comes. hacerEco sends one unless another is still awaited; alEco receives the answer, and
 * medir turns its time into a sample for Ping. The first timely answer confirms this way of
 * measuring. A ticket that does not announce the echo, three silent echoes before any
 * confirmation, or an exception makes it give up, and Ping then uses HTTPS.
 */
#include "launcher/companion/hud/Eco.h"

#include "launcher/base/Juego.h"
#include "launcher/base/Textos.h"
#include "launcher/companion/hud/Ping.h"
#include "launcher/shell/vigilancia/Conexion.h"
#include "runtime/core/Convert.h"

namespace launcher {

namespace {

constexpr const char* PACKAGE_OUT = "dravik.comm.PackageOut";
constexpr int MENSAJE_ECO = 32100;
constexpr int MENSAJE_RESPUESTA = 32101;

constexpr Millis PLAZO = 5000;
constexpr int MAX_SIN_RESPUESTA = 3;
constexpr double CUARTO_DE_CUADRO = 0.25;
/// A game that is still loading answers late, and with few samples the median would show that.
constexpr int MUESTRA_SOSPECHOSA = 1500;
constexpr int MUESTRAS_FIABLES = 2;

} // namespace

bool Eco::hacerEco() {
    try {
        return intentarEco();
    } catch (...) {
        ecoModo_ = Modo::Abandonado;
        pasoError(format("ping por el socket: {} (se mide por HTTPS)", pila(rt::Error::current())));
        return false;
    }
}

bool Eco::intentarEco() {
    const Ref<rt::Class> clasePaquete = juego().claseJuego(PACKAGE_OUT);
    if (!clasePaquete || !juego().claseJuego(SOCKET_MANAGER))
        return false;
    const auto& ticket = marcha().ticketJuego;
    // The returns above only mean that it is too early. A ticket without this very number ends the
    // attempts, before any echo is sent.
    if (!ticket || rt::toInt(comoNumero(ticket->value("eco"))) != MENSAJE_ECO) {
        abandonar("no anuncia el eco");
        return false;
    }
    const Value gestor = juego().instancia(SOCKET_MANAGER);
    if (!preparar(gestor))
        return false;

    if (ecoPend_ != 0) {
        // With a call every 3000 ms, an echo sent at 0 is still awaited at 3000; at 6000 it is
        // given up and the next one leaves in the same call.
        if (now() - ecoT_ < PLAZO)
            return true;
        darPorPerdido();
        if (abandonado())
            return false;
    }
    // Numbers start at 1, because 0 stands for no echo. The sequence goes on across games, so a
    // late answer from the previous one cannot match.
    ecoPend_ = ++ecoSeq_;
    ecoT_ = now();
    gestor.get("socket").call("send", {clasePaquete->instantiate({MENSAJE_ECO, 0, ecoPend_, 0})});
    return true;
}

bool Eco::preparar(const Value& gestor) {
    if (gestor.isNull() || !estaConectado(gestor) || !gestor.get("acceptData").toBool())
        return false;
    if (gestor != ecoSM_) {
        const rt::Callback<void(const Value&)> alContestar(this, &Eco::alEco);
        gestor.call("listener", {MENSAJE_RESPUESTA, rt::toValue(alContestar)});
        ecoSM_ = gestor;
    }
    return true;
}

void Eco::darPorPerdido() {
    ecoPend_ = 0;
    // Once the socket is confirmed, silence means a lost ping. Before that it only speaks against
    // the echo, so Ping is not told.
    if (confirmado())
        ping_->apuntarPerdido();
    else if (++ecoSinResp_ >= MAX_SIN_RESPUESTA)
        abandonar("no contesta al eco");
}

void Eco::abandonar(const QString& porque) {
    ecoModo_ = Modo::Abandonado;
    paso(format("ping: el servidor {} del socket (servidor sin actualizar): se mide por HTTPS como la 1.0.8",
                porque));
}

void Eco::alEco(const Value& evento) {
    callado([&] {
        const int numero = evento.get("data").get("extend1").toInt();
        if (numero == 0)
            return;
        ++respuestas_;
        // ecoT_ holds the sending time of the latest echo only, so an older one can no longer be
        // timed.
        if (numero != ecoPend_)
            return;
        ecoPend_ = 0;
        ecoSinResp_ = 0;
        medir(now() - ecoT_);
    });
}

void Eco::medir(Millis idaYVuelta) {
    if (ecoPrimeros_.completaCon(idaYVuelta))
        paso(format("ping (socket): primeras medidas sin restar el cuarto de cuadro {} ms",
                    ecoPrimeros_.texto()));
    // The first answer only confirms: the samples taken over HTTPS are dropped, lest the median
    // mix both ways, and its own time is not recorded.
    if (std::exchange(ecoModo_, Modo::Confirmado) != Modo::Confirmado) {
        paso(format("ping: medido por el socket del juego (eco {}/{})", MENSAJE_ECO, MENSAJE_RESPUESTA));
        return ping_->vaciarMuestras();
    }
    const int muestra = ping_->muestraDe(idaYVuelta, CUARTO_DE_CUADRO);
    // An answer of 1800 ms is left out while there are fewer than two samples, and counts from
    // then on.
    if (muestra <= MUESTRA_SOSPECHOSA || ping_->muestras() >= MUESTRAS_FIABLES)
        ping_->apuntarMuestra(muestra);
}

void Eco::olvidarPartida() {
    ecoModo_ = Modo::Probando;
    ecoSM_ = {};
    ecoPend_ = 0;
    ecoSinResp_ = 0;
}

} // namespace launcher
