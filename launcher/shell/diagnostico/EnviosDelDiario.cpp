#include "launcher/shell/diagnostico/EnviosDelDiario.h"

#include "launcher/base/Registro.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <optional>

namespace launcher {

namespace {

// The lines that EnvioDiag and CanalRespaldo write as a report goes out and as it ends.
constexpr QStringView APERTURA = u"inicio de la app ";
constexpr QStringView ENVIANDO = u"enviando el diagnóstico (";
constexpr QStringView LLEGADA = u"diagnóstico enviado";
/// The one refusal over HTTPS after which the fallback channel is not tried.
constexpr QStringView PAUSA = u"el diagnóstico no llegó por HTTPS (HTTP 429";
constexpr std::array<QStringView, 3> FALLOS_DEL_RESPALDO{u"el servidor rechazó el diagnóstico por el 843: ",
                                                         u"el puerto 843 tampoco responde: ",
                                                         u"el 843 cerró sin confirmar"};

enum class Linea { Otra, Apertura, Envio, EnvioDeOtraVez, Llegada, Fallo };

/// The text of a stamped journal line, after its stamp: only there does the launcher's own wording begin. A
/// line of an entry after its first begins with white space, and so has none.
std::optional<QStringView> textoDeLinea(QStringView linea) {
    static const QRegularExpression sello(R"(^\+\d+\.\ds \d\d:\d\d:\d\d (ERROR )?)");
    if (!linea.startsWith('+'))
        return std::nullopt;
    const QRegularExpressionMatch encontrado = sello.match(linea);
    if (!encontrado.hasMatch())
        return std::nullopt;
    return linea.sliced(encontrado.capturedEnd());
}

/// The reports "sesion-anterior" and "cierre-inesperado" carry the journal of an earlier run.
bool esDeOtraVez(QStringView envio) {
    const QStringView resto = envio.sliced(ENVIANDO.size());
    const QStringView motivo = resto.first(std::max<qsizetype>(0, resto.indexOf(u',')));
    return std::ranges::any_of(Registro::MOTIVOS_DEBIDOS,
                               [&](const char* debido) { return motivo == QLatin1StringView(debido); });
}

/// A pause that the service asks for ends a send; any other refusal over HTTPS goes on to the fallback.
bool esPausa(QStringView texto) {
    return texto.startsWith(PAUSA) && texto.size() > PAUSA.size() &&
           (texto[PAUSA.size()] == u')' || texto[PAUSA.size()] == u':');
}

/// "puerto <port>: …", when the fallback channel could not connect or was not let to.
bool esFalloAlConectar(QStringView texto) {
    static const QRegularExpression conexion(R"(^puerto \d+: )");
    return conexion.match(texto).hasMatch();
}

Linea claseDe(QStringView linea) {
    const auto texto = textoDeLinea(linea);
    if (!texto)
        return Linea::Otra;
    if (texto->startsWith(APERTURA))
        return Linea::Apertura;
    if (texto->startsWith(ENVIANDO))
        return esDeOtraVez(*texto) ? Linea::EnvioDeOtraVez : Linea::Envio;
    if (texto->startsWith(LLEGADA))
        return Linea::Llegada;
    const bool falloDelRespaldo =
        std::ranges::any_of(FALLOS_DEL_RESPALDO, [&](QStringView fallo) { return texto->startsWith(fallo); });
    if (falloDelRespaldo || esPausa(*texto) || esFalloAlConectar(*texto))
        return Linea::Fallo;
    return Linea::Otra;
}

/// The sends that are out as the journal is read. Only how many of each kind matters, since any send of the
/// run's own that arrived carried its lines.
struct EnVuelo {
    int deOtraVez = 0;
    int propios = 0;
    bool propioLlegado = false;

    void llego() {
        if (deOtraVez > 0)
            --deOtraVez;
        else if (propios > 0) {
            --propios;
            propioLlegado = true;
        }
    }

    void fallo() {
        if (propios > 0)
            --propios;
        else if (deOtraVez > 0)
            --deOtraVez;
    }
};

} // namespace

// Line by line, without a list of all the lines, so that a damaged file costs no more than its size.
bool constaEnviado(QStringView diario) {
    std::optional<EnVuelo> envios; // From the line that opens the run.
    for (qsizetype inicio = 0; inicio < diario.size();) {
        qsizetype fin = diario.indexOf(u'\n', inicio);
        if (fin < 0)
            fin = diario.size();
        const Linea clase = claseDe(diario.sliced(inicio, fin - inicio));
        inicio = fin + 1;
        if (clase == Linea::Apertura)
            envios.emplace();
        if (!envios)
            continue;
        switch (clase) {
        case Linea::Envio:
            ++envios->propios;
            break;
        case Linea::EnvioDeOtraVez:
            ++envios->deOtraVez;
            break;
        case Linea::Llegada:
            envios->llego();
            break;
        case Linea::Fallo:
            envios->fallo();
            break;
        default:
            break;
        }
    }
    return envios && envios->propioLlegado;
}

} // namespace launcher
