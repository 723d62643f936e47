/*
 * Builds the journal's text for an uncaught error and recognises in such a text a failed download.
 * An error that carries a thrown object is described by that object alone. Otherwise the name,
 * number and message are followed by the frames below the handler, where the stack is the
 * handler's, or `pila` describes the error. No state is kept between calls.
 */
#include "launcher/shell/diagnostico/TextoError.h"

#include "launcher/base/Guardas.h"
#include "runtime/core/ErrorEvent.h"

#include <QRegularExpression>

namespace launcher {

namespace {

constexpr int MAX_OBJETO = 300;
constexpr int MAX_MARCOS = 8;

QString textoLanzado(const rt::Value& lanzado) {
    if (const auto evento = lanzado.as<rt::ErrorEvent>()) {
        return rt::format("{} {}: {} (#{})", lanzado.typeName().section("::", -1), evento->type(),
                          evento->text(), evento->number());
    }
    return rt::format("objeto lanzado {}: {}", lanzado.typeName(), lanzado.toString().left(MAX_OBJETO));
}

/// The frames below those of whoever caught the error; nothing when the stack is the error's own. An
/// exception from outside the runtime has none of its own: it gets its stack where it is caught.
std::optional<QStringList> marcosAjenos(const rt::Error& error) {
    // The message comes first in the stack text and may span lines: with one line feed in it, two
    // lines are skipped.
    const QStringList lineas = error.stackText().split('\n').mid(error.message().count('\n') + 1);
    // Searching from the end finds the handler's outermost frame. If nothing lies below it the
    // list is empty, which still differs from `nullopt`.
    for (qsizetype i = lineas.size() - 1; i >= 0; --i) {
        if (lineas[i].contains(marcos::ERROR_SIN_CAPTURAR) || lineas[i].contains(marcos::MANEJAR_ERROR))
            return lineas.mid(i + 1);
    }
    return error.number() == rt::errors::foreignException ? std::optional(lineas) : std::nullopt;
}

QString textoSinPilaPropia(const QStringList& debajo, bool enSegundoPlano) {
    QString texto =
        " · sin pila propia (el runtime dio la del manejador de la app, no la del error): saltó dentro de";
    texto += debajo.isEmpty() ? " la propia app" : ":\n" + debajo.mid(0, MAX_MARCOS).join('\n');

    const QString todos = debajo.join('\n');
    // The search covers all the frames, not just the eight that are printed.
    if (todos.contains("BaseLoaderII/onLoadError") || todos.contains("__onIOError")) {
        texto += "\n(= código del JUEGO al fallar una descarga";
        texto += enSegundoPlano ? ", con la app en segundo plano: Android corta la red)" : ": ¿sin red?)";
    }
    return texto;
}

} // namespace

QString textoError(const rt::Error& error, bool enSegundoPlano) {
    if (!error.payload().isNull())
        return textoLanzado(error.payload());

    const QString cabeza = rt::format("{} #{}: {}", error.name(), error.number(), error.message());
    if (error.stackText().isEmpty())
        return cabeza + " (sin pila)";
    const auto debajo = marcosAjenos(error);
    return debajo ? cabeza + textoSinPilaPropia(*debajo, enSegundoPlano) : pila(error);
}

bool esErrorDeCarga(const QString& texto) {
    // The `\b` keeps a longer number such as #20321 from matching.
    static const QRegularExpression patron(R"(#(2032|2035|2036|2044)\b|IOErrorEvent|ioError)");
    return texto.contains(patron);
}

} // namespace launcher
