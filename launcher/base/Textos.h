#pragma once

#include "runtime/core/Conversions.h"

#include <QJsonValue>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <optional>

/// Small conversions between texts and values.
namespace launcher {

/// "1200x600".
QString medidas(int ancho, int alto);
QString medidas(QSize tamano);
/// "10,20 300x22", rounded.
QString textoZona(const QRectF& zona);

QString sinBlancos(QString texto);
/// Every run of white space as one blank.
QString enUnaLinea(QString texto);
/// Split at line feeds, with or without a carriage return before them.
QStringList lineasDe(const QString& texto);
/// Escaped for a text field's markup.
QString html(QString texto);
/// At most `tope` characters of a text that came from outside, ending in "…" where it was cut. Each place
/// that keeps or shows such a text gives the `tope` that fits it.
QString acotado(const QString& texto, qsizetype tope);

/// "http://" or "https://", and then something that can be a host.
bool esDireccionWeb(const QString& texto);
QString sinConsulta(const QString& direccion);
/// As the game's download queue knows an address: without its query, and in lower case.
inline QString formaNormal(const QString& direccion) {
    return sinConsulta(direccion).toLower();
}

/// A member of a JSON answer, whatever type it came with. An absent or null one reads as "", 0 and false; a
/// text that is no number reads as not-a-number.
QString comoTexto(const QJsonValue& valor);
double comoNumero(const QJsonValue& valor);
bool comoCierto(const QJsonValue& valor);

/// The enumerator that prints as that word.
template <rt::NamedEnum Enum>
std::optional<Enum> dePalabra(const QString& palabra) {
    const auto& nombres = rt::EnumNames<Enum>::names;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        if (palabra == nombres[i])
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace launcher
