/*
 * Judges from heartbeats whether a loading game still moves, and reacts in steps when it does not.
 * Each heartbeat enters through seguir, which first renews the last mark of progress and then
 * weighs the seconds of the load against the seconds since that mark. The hint is rewritten at
 * every late heartbeat, while the report and the panel are each held back by a primeraVez key.
 */
#include "launcher/shell/carga/AvanceCarga.h"

#include "launcher/base/Memoria.h"
#include "launcher/shell/carga/FranjaCarga.h"
#include "launcher/shell/diagnostico/EnvioDiag.h"
#include "launcher/shell/diagnostico/PanelDiag.h"
#include "launcher/shell/diagnostico/Sondas.h"
#include "runtime/device/Device.h"

namespace launcher {

namespace {

constexpr double SUBIDA_DE_MEMORIA = 1.5 * MEGA;
constexpr double BAJADA_DE_MEMORIA = 8 * MEGA;
constexpr double PANTALLA_NEGRA = 0.02;
constexpr int SEGUNDOS_HASTA_PISTA = 40;
constexpr int SEGUNDOS_PARADO = 30;
/// Leaves the probes the time to get into the report.
constexpr Millis ESPERA_SONDAS = 8000;

/// A step is due after `minimo` seconds of a load that has stood still for `quieto`, and after `maximo`
/// anyway.
struct Escalon {
    int minimo;
    int quieto;
    int maximo;

    bool toca(int segundos, int segundosQuieto) const {
        // With INFORME, a load of 70 s that has stood still for 30 s is due, while one that keeps
        // moving waits until 180 s.
        return segundos >= maximo || (segundos >= minimo && segundosQuieto >= quieto);
    }
};

constexpr Escalon INFORME{60, SEGUNDOS_PARADO, 180};
constexpr Escalon PANEL{90, 45, 240};

} // namespace

void AvanceCarga::seguir(const Pulso& pulso) {
    // Must come first: it fills avance_, which the next line dereferences without a check.
    buscarAvance(pulso.objetos);
    const int quieto = segundosDesde(avance_->momento);

    if (pulso.segundos >= SEGUNDOS_HASTA_PISTA) {
        franjaCarga_->mostrarTexto(
            quieto < SEGUNDOS_PARADO ? "sigue cargando (la primera vez puede tardar unos minutos)"
                                     : format("parece parado desde hace {} s · Atrás → Diagnóstico", quieto));
    }
    // The time is tested before the key, so that the key is not asked for until the step is due.
    if (INFORME.toca(pulso.segundos, quieto) && marcha().primeraVez("sin-arrancar"))
        informar(pulso, quieto);
    if (PANEL.toca(pulso.segundos, quieto) && marcha().primeraVez("mostrar"))
        panelDiag_->abrirDiag();
}

std::optional<Millis> AvanceCarga::ultimoAvance() const {
    return avance_ ? std::optional(avance_->momento) : std::nullopt;
}

void AvanceCarga::buscarAvance(int objetos) {
    const qint64 total = deviceOf(*this).memory().figures().total;
    // Memory is compared with the mark and not with the previous heartbeat, so slow growth adds
    // up: three rises of 0.5 MEGA move the mark at the third. Objects move it only when they cross
    // OBJETOS_DE_UN_JUEGO.
    if (!avance_ || (objetos >= OBJETOS_DE_UN_JUEGO && avance_->objetos < OBJETOS_DE_UN_JUEGO) ||
        total - avance_->memoria >= SUBIDA_DE_MEMORIA || avance_->memoria - total > BAJADA_DE_MEMORIA) {
        avance_ = {now(), objetos, total};
    }
}

void AvanceCarga::informar(const Pulso& pulso, int quieto) {
    paso(format("el juego no ha arrancado en {} s (la carga {}): se envía el diagnóstico", pulso.segundos,
                quieto >= SEGUNDOS_PARADO ? format("no avanza desde hace {} s", quieto) : "sigue avanzando"));
    sondas_->sondasRed();
    // A missing sample counts as 1, so only a measured share below 0.02 is called a black screen.
    const QString motivo = pulso.noNegro.value_or(1) < PANTALLA_NEGRA ? "pantalla-negra" : "sin-arrancar";
    after(ESPERA_SONDAS, [this, motivo] { envioDiag_->enviarDiagnostico(motivo, true); });
}

} // namespace launcher
