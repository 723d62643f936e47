/*
 * Carries the journals of runs that ended badly from one start to the next until their reports are
 * settled. `prepararRegistro` must come first: it merges the stored list with the journal just
 * found and writes it back before that journal is emptied. Sending then has two stages: `soltar`
 * releases debts whose time has come, and `enviarSiguiente` sends the first released one if none
 * is on its way. `terminoInforme` closes the round by settling that debt, saving the list and
 * starting the next.
 */
#include "launcher/shell/diagnostico/VezAnterior.h"

#include "launcher/base/Textos.h"
#include "launcher/companion/cache/CopiaLoading.h"
#include "launcher/shell/diagnostico/EnvioDiag.h"
#include "launcher/shell/diagnostico/EnviosDelDiario.h"

namespace launcher {

namespace {

constexpr int LINEAS_CONSERVADAS = 300;
/// The app's own lines are much shorter; a longer one is cut, so that a damaged file cannot put a line of
/// megabytes into every report and into the panel.
constexpr qsizetype MAX_LINEA = 4000;

/// The last pieces between line feeds, found from the end, so that a file of millions of lines costs only its
/// tail.
QString colaDe(const QString& diario) {
    // Each pass steps back to the previous line feed, so 300 passes leave 300 pieces; a final line
    // feed makes the last piece an empty one. The test for 0 matters because `lastIndexOf` takes a
    // start of -1 as the last character and would begin again from the end.
    qsizetype salto = diario.size();
    for (int saltos = 0; saltos < LINEAS_CONSERVADAS && salto >= 0; ++saltos)
        salto = salto > 0 ? diario.lastIndexOf('\n', salto - 1) : -1;
    QStringList lineas = diario.sliced(salto < 0 ? 0 : salto + 1).split('\n');
    for (QString& linea : lineas)
        linea = acotado(linea, MAX_LINEA);
    return lineas.join('\n');
}

} // namespace

// Every change of what is owed is one write of the whole list, made before the journal file is emptied; so a
// kill between any two writes leaves files from which the next start loses nothing.
void VezAnterior::prepararRegistro() {
    const Registro::Restos restos = registro().leerRestos();
    const QList<Registro::Debido> guardadas = registro().leerDebidos();
    for (const Registro::Debido& debido : guardadas) {
        // Entries without a journal or with their tries used up are left out here; the comparison
        // with `guardadas` further down then notices and rewrites the file.
        if (!debido.diario.isEmpty() && debido.intentos < MAX_INTENTOS)
            deudas_.append({++ultimoId_, {debido.motivo, debido.intentos, colaDe(debido.diario)}});
    }

    const bool cargaba = restos.estado == Estado::Cargando || restos.estado == Estado::CargandoCopia;
    // A run that was left on purpose has `Estado::Salida`, which is neither a loading state nor
    // `Ok`, so its journal is not owed.
    const bool acaboMal = !restos.diario.isEmpty() && (cargaba || restos.estado == Estado::Ok);
    if (acaboMal && restos.estado == Estado::CargandoCopia)
        copiaLoading_->descartar("la vez anterior no arrancó con la copia del móvil");
    if (acaboMal) {
        const QString cola = colaDe(restos.diario);
        if (cargaba) {
            diagAnterior_ = cola;
            // The whole journal, since a send may have started long before the lines of its tail.
            anteriorEnviado_ = constaEnviado(restos.diario);
        } else {
            cierreAnterior_ = cola;
        }
        // `anteriorEnviado_` can be true here only for a run that was still loading, so a close
        // during play is owed in either case.
        if (!anteriorEnviado_)
            deber(cargaba ? SESION_ANTERIOR : CIERRE_INESPERADO, cola);
    }
    if (const qsizetype sobran = deudas_.size() - MAX_DEBIDOS; sobran > 0) {
        paso(sobran == 1
                 ? format("se descarta sin enviar el registro más antiguo que aún no había llegado al "
                          "servidor ({}): solo se guardan los {} más nuevos",
                          deudas_.first().debido.motivo, MAX_DEBIDOS)
                 : format("se descartan sin enviar los {} registros más antiguos que aún no habían "
                          "llegado al servidor: solo se guardan los {} más nuevos",
                          sobran, MAX_DEBIDOS));
        // The list runs from oldest to newest, so the surplus goes from the front: with four debts
        // and a limit of 3, the first is removed.
        deudas_.remove(0, sobran);
    }
    if (debidos() != guardadas)
        registro().guardarDebidos(debidos());
    if (acaboMal)
        registro().copiarAnterior(restos.diario);
    registro().empezarDeCero();
}

void VezAnterior::deber(const QString& motivo, const QString& diario) {
    // The entry already stored keeps its count of tries, so a journal that had failed once is not
    // given a fresh set of three.
    if (!deudas_.isEmpty() && deudas_.last().debido.motivo == motivo &&
        deudas_.last().debido.diario == diario)
        deudas_.last().delUltimo = true;
    else
        deudas_.append({++ultimoId_, {motivo, 0, diario}, true});
}

bool VezAnterior::debeAntiguos() const {
    return std::ranges::any_of(deudas_, [](const Deuda& deuda) { return !deuda.delUltimo; });
}

void VezAnterior::enviarAnterior() {
    soltar(false, {});
    // `primeraVez` stands last so that it is asked only when there is something to send.
    if (!diagAnterior_.isEmpty() && !anteriorEnviado_ && marcha().primeraVez("anterior")) {
        paso("la vez anterior el juego no llegó a arrancar: se envía aquel registro");
        soltar(true, SESION_ANTERIOR);
    }
    enviarSiguiente();
}

void VezAnterior::enviarCierre() {
    soltar(true, CIERRE_INESPERADO);
    enviarSiguiente();
}

void VezAnterior::soltar(bool delUltimo, const QString& motivo) {
    for (Deuda& deuda : deudas_) {
        // For older debts the reason is ignored, so one call releases them all.
        if (deuda.delUltimo == delUltimo && (!delUltimo || deuda.debido.motivo == motivo))
            deuda.suelta = true;
    }
}

void VezAnterior::enviarSiguiente() {
    // A debt released while another is on its way is not lost: `terminoInforme` calls this again
    // and finds it.
    if (enVuelo_ || pausa_)
        return;
    const auto siguiente = std::ranges::find_if(deudas_, &Deuda::suelta);
    if (siguiente == deudas_.end())
        return;
    // Set before the send begins, so that `enVuelo` can already hand out the journal and
    // `terminoInforme` knows the id.
    enVuelo_ = siguiente->id;
    const Registro::Debido& debido = siguiente->debido;
    if (!siguiente->delUltimo) {
        paso(format("el registro de una vez anterior ({}) aún no ha llegado al servidor: se envía{}",
                    debido.motivo,
                    debido.intentos > 0
                        ? format(" (ya falló {} {})", debido.intentos, debido.intentos > 1 ? "veces" : "vez")
                        : ""));
    }
    envioDiag_->enviarDiagnostico(debido.motivo, true);
}

std::optional<VezAnterior::EnVuelo> VezAnterior::enVuelo(const QString& motivo) const {
    for (const Deuda& deuda : deudas_) {
        if (deuda.id == enVuelo_ && deuda.debido.motivo == motivo)
            return EnVuelo{deuda.id, deuda.debido.diario};
    }
    return std::nullopt;
}

void VezAnterior::terminoInforme(int id, Final final) {
    // A second or late end stops here; otherwise it would count a try twice or look for a debt
    // that has been erased.
    if (enVuelo_ != id)
        return;
    enVuelo_.reset();
    const auto deuda = std::ranges::find(deudas_, id, &Deuda::id);
    deuda->suelta = false; // One try in each start.
    pausa_ = pausa_ || final == Final::Pausa;
    const bool sigue = final == Final::Fallido || final == Final::Pausa;
    // The count goes up only for an end that leaves the journal owed, a pause included. With two
    // failed tries behind it, a third makes 3 and the debt goes; with one, it becomes 2 and the
    // debt waits for the next start.
    if (!sigue || ++deuda->debido.intentos == MAX_INTENTOS) {
        if (sigue)
            paso(format("el registro de una vez anterior ({}) se deja sin enviar: no llegó en {} intentos",
                        deuda->debido.motivo, MAX_INTENTOS));
        // Read before the erase, which invalidates `deuda`. A report taken by the fallback channel
        // settles the debt but does not set this mark.
        if (final == Final::PorHttps && deuda->delUltimo && deuda->debido.motivo == SESION_ANTERIOR)
            anteriorEnviado_ = true;
        deudas_.erase(deuda);
    }
    // Saved before the next send starts, so a kill during that send does not undo this result.
    registro().guardarDebidos(debidos());
    enviarSiguiente();
}

QList<Registro::Debido> VezAnterior::debidos() const {
    QList<Registro::Debido> debidos;
    for (const Deuda& deuda : deudas_)
        debidos.append(deuda.debido);
    return debidos;
}

} // namespace launcher
