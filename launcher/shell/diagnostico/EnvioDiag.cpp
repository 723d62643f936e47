#include "launcher/shell/diagnostico/EnvioDiag.h"

#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Sesion.h"
#include "launcher/base/Textos.h"
#include "launcher/shell/diagnostico/CanalRespaldo.h"
#include "launcher/shell/diagnostico/InformeDiag.h"
#include "launcher/shell/diagnostico/PanelDiag.h"
#include "launcher/shell/diagnostico/VezAnterior.h"

namespace launcher {

namespace {

constexpr const char* SESION_ANTERIOR = VezAnterior::SESION_ANTERIOR;
constexpr const char* CIERRE_INESPERADO = VezAnterior::CIERRE_INESPERADO;

constexpr int DEMASIADOS_ENVIOS = 429;
constexpr int PRIMER_RECHAZO = 400;
constexpr int ERROR_DEL_SERVIDOR = 500;
/// A proxy that wants to be signed in to answers with it, in the service's place.
constexpr int PROXY_SIN_PERMISO = 407;
/// The server, or a gateway before it, gave up waiting for the whole report: it has not got it.
constexpr int ESPERA_AGOTADA = 408;
constexpr int MAX_CITA = 160;

/// A refusal that the service itself gave, which sending the report again would not change. A 5xx comes as
/// well from a gateway or a portal (511) that stands between, and a 407 from a proxy: the report then never
/// reached the service. Nor did it with a 408, which says that the report did not come whole in time.
bool rechazoDelServicio(const Respuesta& respuesta) {
    return respuesta.llego() && respuesta.estado >= PRIMER_RECHAZO && respuesta.estado < ERROR_DEL_SERVIDOR &&
           respuesta.estado != PROXY_SIN_PERMISO && respuesta.estado != ESPERA_AGOTADA;
}

/// The service stored the report only when it says so plainly. Any other `ok` (the text "false", say) is a
/// doubt, and a report in doubt goes on as one that did not arrive: at worst it arrives twice, never not at
/// all.
bool guardado(const QJsonObject& json) {
    return json["ok"] == QJsonValue(true);
}

} // namespace

// VezAnterior reads the lines about sending at the next start, so their wording is fixed.
void EnvioDiag::enviarDiagnostico(const QString& motivo, bool automatico) {
    if (automatico && marcha().enSegundoPlano) {
        aplazar(motivo);
        return;
    }
    const auto deuda = vezAnterior_->enVuelo(motivo);
    const Envio envio{motivo, textoPara(motivo, deuda ? &deuda->diario : nullptr),
                      deuda ? std::optional(deuda->id) : std::nullopt, automatico ? 0 : ++manuales_};
    avisar(envio, "Enviando…");
    paso(format("enviando el diagnóstico ({}{}, {} KB)", motivo, automatico ? ", automático" : "",
                envio.texto.size() / 1024));
    if (marcha().conPrueba("843")) {
        porRespaldo(envio);
        return;
    }
    web().api("/api/app/diagnostico",
              {{"motivo", motivo}, {"texto", envio.texto}, {"usuario", sesion().usuarioGuardado()}},
              {this, [=, this](const Respuesta& respuesta) { alResponder(envio, respuesta); }});
}

void EnvioDiag::enviarCierre() {
    const QString& diario = vezAnterior_->cierreAnterior();
    if (diario.isEmpty() || !marcha().primeraVez("cierre"))
        return;
    paso(format("la vez anterior la app se cerró de golpe jugando: se envía aquel registro (lo último: «{}»)",
                diario.section('\n', -1, -1, QString::SectionSkipEmpty).left(MAX_CITA)));
    vezAnterior_->enviarCierre();
}

void EnvioDiag::aplazar(const QString& motivo) {
    if (!diagAplazados_.contains(motivo))
        diagAplazados_ << motivo;
    paso(format(
        "diagnóstico «{}» aplazado: la app está en segundo plano (Android corta la red); se manda al volver",
        motivo));
}

QString EnvioDiag::textoPara(const QString& motivo, const QString* diario) const {
    if (motivo == SESION_ANTERIOR)
        return informeDiag_->textoAnterior(diario ? *diario : vezAnterior_->diagAnterior());
    if (motivo == CIERRE_INESPERADO)
        return informeDiag_->textoCierre(diario ? *diario : vezAnterior_->cierreAnterior());
    return informeDiag_->textoDiagnostico();
}

// A kept journal is settled once the service has answered with a refusal or an acceptance, or once the
// fallback channel has taken it; a failure in the network, or an answer that came from something between,
// leaves it owed, and so does a pause that the service asks for, since it kept nothing.
void EnvioDiag::alResponder(const Envio& envio, const Respuesta& respuesta) {
    const QJsonObject json = respuesta.json();
    if (guardado(json)) {
        const QString archivo = comoTexto(json["archivo"]);
        paso(format("diagnóstico enviado por HTTPS ({})", archivo));
        if (envio.deuda)
            vezAnterior_->terminoInforme(*envio.deuda, VezAnterior::Final::PorHttps);
        else if (envio.motivo == SESION_ANTERIOR)
            vezAnterior_->marcarEnviado();
        avisar(envio, format("Enviado. El administrador lo verá en /admin → Reportes ({}).", archivo));
        return;
    }

    const QString error = respuesta.errorDelServicio();
    paso(format("el diagnóstico no llegó por HTTPS (HTTP {}{})", respuesta.estado,
                error.isEmpty() ? "" : ": " + error),
         respuesta.estado == 0 || respuesta.estado >= ERROR_DEL_SERVIDOR);
    if (respuesta.estado == DEMASIADOS_ENVIOS) {
        if (envio.deuda)
            vezAnterior_->terminoInforme(*envio.deuda, VezAnterior::Final::Pausa);
        avisar(envio, error.isEmpty() ? "Demasiados envíos seguidos. Espera unos minutos." : error, true);
        return;
    }
    if (envio.deuda && rechazoDelServicio(respuesta))
        vezAnterior_->terminoInforme(*envio.deuda, VezAnterior::Final::Rechazado);
    porRespaldo(envio);
}

void EnvioDiag::porRespaldo(const Envio& envio) {
    canalRespaldo_->enviar843(envio.motivo, envio.texto, [this, envio](bool aceptado, const QString& aviso) {
        avisar(envio, aviso, !aceptado);
        if (envio.deuda) {
            vezAnterior_->terminoInforme(*envio.deuda, aceptado ? VezAnterior::Final::PorRespaldo
                                                                : VezAnterior::Final::Fallido);
        }
    });
}

// Once the player has sent a report, the status line tells of the newest of the player's own: an automatic
// report that ends later, and may carry another run's journal, would otherwise say «Enviado» over a report of
// the player's that did not arrive.
void EnvioDiag::avisar(const Envio& envio, const QString& mensaje, bool mal) {
    if (envio.manual == manuales_)
        panelDiag_->avisoDiag(mensaje, mal);
}

} // namespace launcher
