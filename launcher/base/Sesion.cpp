#include "launcher/base/Sesion.h"

#include "launcher/base/Ajustes.h"
#include "launcher/base/Textos.h"

namespace launcher {

namespace {

constexpr const char* USUARIO = "usuario";
constexpr const char* NOMBRE = "nombre";

/// A display name is a name: the greeting has room for two lines of it, and no real one is longer.
constexpr qsizetype MAX_NOMBRE = 64;
/// Servers commonly take header lines of up to 8 KB, and the whole head of a request within some 8 KB to
/// 16 KB; half of the smaller leaves room for the rest of the head.
constexpr qsizetype MAX_TOKEN = 4096;

} // namespace

bool Sesion::tokenUsable(const QString& token) {
    const auto rompe = [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    };
    // A header's value loses the blanks at its edges on the way, so the service would see another token.
    const auto seCae = [](QChar c) { return c == u' ' || c == u'\t'; };
    return !token.isEmpty() && token.size() <= MAX_TOKEN && std::ranges::none_of(token, rompe) &&
           !seCae(token.front()) && !seCae(token.back());
}

void Sesion::leerSesion() {
    cuenta_ = {ajustes_->leer(Ajustes::TOKEN), ajustes_->leer(USUARIO, Sesion::MAX_USUARIO),
               ajustes_->leer(NOMBRE, MAX_NOMBRE)};
    if (!cuenta_.token.isEmpty() && !tokenUsable(cuenta_.token))
        olvidarSesion();
}

void Sesion::abrirSesion(Cuenta cuenta, bool recordar) {
    cuenta_ = std::move(cuenta);
    cuenta_.usuario = acotado(cuenta_.usuario, MAX_USUARIO);
    cuenta_.nombre = acotado(cuenta_.nombre, MAX_NOMBRE);
    ajustes_->guardar(USUARIO, cuenta_.usuario);
    ajustes_->guardar(Ajustes::TOKEN, recordar ? cuenta_.token : QString());
    ajustes_->guardar(NOMBRE, recordar ? cuenta_.nombre : QString());
}

void Sesion::olvidarSesion() {
    cuenta_.token.clear();
    cuenta_.nombre.clear();
    ajustes_->guardar(Ajustes::TOKEN, {});
    ajustes_->guardar(NOMBRE, {});
}

} // namespace launcher
