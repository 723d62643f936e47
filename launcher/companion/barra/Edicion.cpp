#include "launcher/companion/barra/Edicion.h"

#include "launcher/base/Juego.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <QRegularExpression>

namespace launcher {

namespace {

/// A field no higher than this shows one line, whatever it says of itself.
constexpr double ALTO_DE_UNA_LINEA = 40;

bool soloAdmiteNumeros(const rt::TextField& campo) {
    static const QRegularExpression patron(R"(^(?=.*\d)[\d\-.\s\\]+$)",
                                           QRegularExpression::DotMatchesEverythingOption);
    return campo.restrict().contains(patron);
}

QString nombreDe(const Edicion& edicion) {
    const QString padre = getQualifiedName(edicion.campo->parent());
    switch (edicion.tipo) {
    case Edicion::Tipo::Chat:
        return "el chat";
    case Edicion::Tipo::ChatVentana:
        return format("un chat en ventana ({})", padre);
    case Edicion::Tipo::Usuario:
        return "el usuario";
    case Edicion::Tipo::Clave:
        return "la contraseña";
    case Edicion::Tipo::Otro:
        break;
    }
    return padre + '/' + edicion.campo->name();
}

} // namespace

Edicion::Edicion(rt::TextField& destino, Tipo tipoDeCampo)
    : campo(&destino), tipo(tipoDeCampo),
      multilinea(destino.multiline() && !esMensaje() && destino.height() > ALTO_DE_UNA_LINEA &&
                 !destino.displayAsPassword()),
      numerico(soloAdmiteNumeros(destino)) {}

QString Edicion::titulo(const QString& canal, bool cerrarAlEnviar) const {
    if (!esMensaje()) {
        const char* que = tipo == Tipo::Clave     ? "Contraseña"
                          : tipo == Tipo::Usuario ? "Usuario o correo"
                                                  : "Escribir";
        return format("{} — «Hecho» del teclado o «Aceptar» para terminar", que);
    }
    const QString chat = canal.isEmpty() ? QString("Chat") : format("Chat ({})", canal);
    return format("{} — «Enviar» o «Ir» del teclado lo manda{}; «✕» o Atrás para salir",
                  tipo == Tipo::Chat ? chat : QString("Mensaje"),
                  cerrarAlEnviar ? " y cierra el teclado" : "");
}

QString Edicion::descripcion() const {
    return format("{}{}{} · máx. {}", nombreDe(*this), numerico ? " (números)" : "",
                  multilinea ? " (varias líneas)" : "", campo->maxChars());
}

} // namespace launcher
