#include "launcher/shell/diagnostico/VezAnterior.h"

#include "launcher/base/Registro.h"
#include "launcher/companion/cache/CopiaLoading.h"
#include "launcher/shell/diagnostico/EnvioDiag.h"

namespace launcher {

namespace {

constexpr int LINEAS_CONSERVADAS = 300;

QString colaDe(const QString& diario) {
    const QStringList lineas = diario.split('\n');
    return lineas.last(std::min<qsizetype>(lineas.size(), LINEAS_CONSERVADAS)).join('\n');
}

/// Whether the journal tells of its own successful sending. A report about a still older run does not count.
bool constaEnviado(const QString& diario) {
    bool envioPropio = false;
    for (const QString& linea : diario.split('\n')) {
        if (linea.contains("enviando el diagnóstico ("))
            envioPropio = !linea.contains("(sesion-anterior") && !linea.contains("(cierre-inesperado");
        else if (envioPropio && linea.contains("diagnóstico enviado"))
            return true;
    }
    return false;
}

} // namespace

void VezAnterior::prepararRegistro() {
    const auto [estado, diario] = registro().leerRestos();
    const bool cargaba = estado == Estado::Cargando || estado == Estado::CargandoCopia;
    if (!diario.isEmpty() && (cargaba || estado == Estado::Ok)) {
        if (estado == Estado::CargandoCopia)
            copiaLoading_->descartar("la vez anterior no arrancó con la copia del móvil");
        (cargaba ? diagAnterior_ : cierreAnterior_) = colaDe(diario);
        anteriorEnviado_ = constaEnviado(diagAnterior_);
        registro().conservarAnterior(diario);
    }
    registro().empezarDeCero();
}

void VezAnterior::enviarAnterior() {
    if (diagAnterior_.isEmpty() || anteriorEnviado_ || !marcha().primeraVez("anterior"))
        return;
    paso("la vez anterior el juego no llegó a arrancar: se envía aquel registro");
    envioDiag_->enviarDiagnostico("sesion-anterior", true);
}

} // namespace launcher
