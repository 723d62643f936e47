/*
 * Turns sizes, rectangles and JSON members into texts or plain values, and cleans, cuts, escapes
 * or tests texts. Nothing is kept between calls except two patterns, each built on first use. The
 * three JSON readers share one conversion and differ only in their last step.
 */
#include "launcher/base/Textos.h"

#include "runtime/core/Value.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace launcher {

namespace {

// The Unicode option makes non-breaking and other wide spaces count as blanks too.
const QRegularExpression& blancos() {
    static const QRegularExpression patron("\\s+", QRegularExpression::UseUnicodePropertiesOption);
    return patron;
}

// Arrays and objects become compact JSON text, so [1, 2] reads as "[1,2]"; null and undefined fall
// through to the empty value.
rt::Value comoValor(const QJsonValue& valor) {
    switch (valor.type()) {
    case QJsonValue::Bool:
        return valor.toBool();
    case QJsonValue::Double:
        return valor.toDouble();
    case QJsonValue::String:
        return valor.toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(valor.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(valor.toObject()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

} // namespace

QString medidas(int ancho, int alto) {
    return rt::format("{}x{}", ancho, alto);
}

QString medidas(QSize tamano) {
    return medidas(tamano.width(), tamano.height());
}

QString textoZona(const QRectF& zona) {
    return rt::format("{},{} {}", rt::roundToInt(zona.x()), rt::roundToInt(zona.y()),
                      medidas(zona.size().toSize()));
}

QString sinBlancos(QString texto) {
    return texto.remove(blancos());
}

QString enUnaLinea(QString texto) {
    return texto.replace(blancos(), " ");
}

QStringList lineasDe(const QString& texto) {
    return QString(texto).replace("\r\n", "\n").split('\n');
}

QString html(QString texto) {
    // The ampersand must go first, or it would escape the ampersands that the other two
    // replacements bring in.
    return texto.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QString acotado(const QString& texto, qsizetype tope) {
    if (texto.size() <= tope)
        return texto;
    // One place is kept for the ellipsis: with a `tope` of 5, "abcdefgh" is cut to "abcd" and ends
    // up 5 long.
    qsizetype corte = std::max<qsizetype>(tope - 1, 0);
    if (corte > 0 && texto[corte - 1].isHighSurrogate())
        --corte; // Half a character would be no character at all.
    return texto.left(corte) + u'…';
}

bool esDireccionWeb(const QString& texto) {
    static const QRegularExpression patron("^https?://[^/]");
    return texto.contains(patron);
}

QString sinConsulta(const QString& direccion) {
    return direccion.section('?', 0, 0);
}

QString comoTexto(const QJsonValue& valor) {
    return comoValor(valor).toString();
}

double comoNumero(const QJsonValue& valor) {
    return comoValor(valor).toNumber();
}

bool comoCierto(const QJsonValue& valor) {
    return comoValor(valor).toBool();
}

} // namespace launcher
