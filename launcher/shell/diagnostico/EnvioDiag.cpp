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
constexpr int MAX_CITA = 160;

} // namespace

// VezAnterior reads the lines about sending at the next start, so their wording is fixed.
void EnvioDiag::enviarDiagnostico(const QString& motivo, bool automatico) {
    if (automatico && marcha().enSegundoPlano) {
        aplazar(motivo);
        return;
    }
    const auto deuda = vezAnterior_->enVuelo(motivo);
    const QString texto = textoPara(motivo, deuda ? &deuda->diario : nullptr);
    panelDiag_->avisoDiag("Enviando…");
    paso(format("enviando el diagnóstico ({}{}, {} KB)", motivo, automatico ? ", automático" : "",
                texto.size() / 1024));
    const std::optional<int> id = deuda ? std::optional(deuda->id) : std::nullopt;
    if (marcha().conPrueba("843")) {
        porRespaldo(motivo, texto, id);
        return;
    }
    web().api("/api/app/diagnostico",
              {{"motivo", motivo}, {"texto", texto}, {"usuario", sesion().usuarioGuardado()}},
              {this, [=, this](const Respuesta& respuesta) { alResponder(motivo, texto, id, respuesta); }});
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
// fallback channel has taken it; a failure in the network leaves it owed, and so does a pause that the
// service asks for, since it kept nothing.
void EnvioDiag::alResponder(const QString& motivo, const QString& texto, std::optional<int> deuda,
                            const Respuesta& respuesta) {
    const QJsonObject json = respuesta.json();
    if (comoCierto(json["ok"])) {
        const QString archivo = comoTexto(json["archivo"]);
        paso(format("diagnóstico enviado por HTTPS ({})", archivo));
        if (deuda)
            vezAnterior_->terminoInforme(*deuda, VezAnterior::Final::PorHttps);
        else if (motivo == SESION_ANTERIOR)
            vezAnterior_->marcarEnviado();
        panelDiag_->avisoDiag(
            format("Enviado. El administrador lo verá en /admin → Reportes ({}).", archivo));
        return;
    }

    const QString error = comoTexto(json["error"]);
    paso(format("el diagnóstico no llegó por HTTPS (HTTP {}{})", respuesta.estado,
                error.isEmpty() ? "" : ": " + error),
         respuesta.estado == 0 || respuesta.estado >= ERROR_DEL_SERVIDOR);
    if (respuesta.estado == DEMASIADOS_ENVIOS) {
        if (deuda)
            vezAnterior_->terminoInforme(*deuda, VezAnterior::Final::Pausa);
        panelDiag_->avisoDiag(error.isEmpty() ? "Demasiados envíos seguidos. Espera unos minutos." : error,
                              true);
        return;
    }
    if (deuda && respuesta.llego() && respuesta.estado >= PRIMER_RECHAZO)
        vezAnterior_->terminoInforme(*deuda, VezAnterior::Final::Rechazado);
    porRespaldo(motivo, texto, deuda);
}

void EnvioDiag::porRespaldo(const QString& motivo, const QString& texto, std::optional<int> deuda) {
    canalRespaldo_->enviar843(motivo, texto, [this, deuda](bool aceptado) {
        if (deuda) {
            vezAnterior_->terminoInforme(*deuda, aceptado ? VezAnterior::Final::PorRespaldo
                                                          : VezAnterior::Final::Fallido);
        }
    });
}

} // namespace launcher
