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

/// The text of a journal line, after its time stamp. Only there does the launcher's own wording begin.
QString textoDeLinea(const QString& linea) {
    return linea.section(' ', 2);
}

/// Whether the journal tells of its own successful sending. A report about a still older run does not count.
bool constaEnviado(const QString& diario) {
    bool envioPropio = false;
    for (const QString& linea : diario.split('\n')) {
        const QString texto = textoDeLinea(linea);
        if (texto.startsWith("enviando el diagnóstico ("))
            envioPropio = !texto.contains("(sesion-anterior") && !texto.contains("(cierre-inesperado");
        else if (envioPropio && texto.startsWith("diagnóstico enviado"))
            return true;
    }
    return false;
}

} // namespace

// A journal whose report is still owed is kept until that report arrives: a later start that dies before
// sending it must not let the start after it replace the journal.
void VezAnterior::prepararRegistro() {
    const Registro::Restos restos = registro().leerRestos();
    const bool cargaba = restos.estado == Estado::Cargando || restos.estado == Estado::CargandoCopia;
    const bool acaboMal = !restos.diario.isEmpty() && (cargaba || restos.estado == Estado::Ok);
    if (acaboMal && restos.estado == Estado::CargandoCopia)
        copiaLoading_->descartar("la vez anterior no arrancó con la copia del móvil");

    if (!restos.diarioDebido.isEmpty() && tomar(restos.motivoDebido, restos.diarioDebido)) {
        if (acaboMal)
            paso("la vez anterior también acabó mal, pero se guarda el registro de otra anterior, que aún no "
                 "ha llegado al servidor");
    } else if (acaboMal) {
        tomar(cargaba ? SESION_ANTERIOR : CIERRE_INESPERADO, restos.diario);
        if (cargaba && constaEnviado(diagAnterior_)) {
            anteriorEnviado_ = true;
            motivoDebido_.clear();
        }
        registro().conservarAnterior(restos.diario, motivoDebido_);
    } else if (!restos.motivoDebido.isEmpty()) {
        registro().saldarAnterior(); // Its journal is gone, and with it what was owed.
    }
    registro().empezarDeCero();
}

bool VezAnterior::tomar(const QString& motivo, const QString& diario) {
    if (motivo == SESION_ANTERIOR)
        diagAnterior_ = colaDe(diario);
    else if (motivo == CIERRE_INESPERADO)
        cierreAnterior_ = colaDe(diario);
    else
        return false;
    motivoDebido_ = motivo;
    return true;
}

void VezAnterior::enviarAnterior() {
    if (diagAnterior_.isEmpty() || anteriorEnviado_ || !marcha().primeraVez("anterior"))
        return;
    paso("la vez anterior el juego no llegó a arrancar: se envía aquel registro");
    envioDiag_->enviarDiagnostico(SESION_ANTERIOR, true);
}

void VezAnterior::llegoInforme(const QString& motivo) {
    if (motivo != motivoDebido_)
        return;
    motivoDebido_.clear();
    registro().saldarAnterior();
}

} // namespace launcher
