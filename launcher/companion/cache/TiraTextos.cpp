/*
 * Appends texts to one growing block and returns for each a start and a length, by which later
 * calls read or compare it in place. The block begins as Latin-1 bytes and turns into UTF-16 once,
 * when a text needs it. Positions count characters, not bytes, so those handed out before that
 * change still point at the same texts after it.
 */
#include "launcher/companion/cache/TiraTextos.h"

#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace launcher {

namespace {

bool esAscii(QByteArrayView bytes) {
    return std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool esLatin1(QStringView texto) {
    return std::ranges::all_of(texto, [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace

QString TiraTextos::desdeUtf8(QByteArrayView utf8) {
    // Stateless makes a sequence cut short at the end an error at once, instead of something held
    // back for a next call.
    return QStringDecoder(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
        .decode(utf8);
}

TiraTextos::Trozo TiraTextos::anadirUtf8(QByteArrayView utf8) {
    // Most texts are ASCII, which need no passing copy to be decoded.
    if (!esAscii(utf8))
        return anadir(desdeUtf8(utf8));
    // An ASCII byte is one character, so the byte count is also the length in the strip. The start
    // is the present length, which is why this comes before the append.
    const Trozo trozo = reservar(utf8.size());
    if (ancha_)
        ancho_.append(QLatin1StringView(utf8));
    else
        estrecho_.append(utf8);
    return trozo;
}

TiraTextos::Trozo TiraTextos::anadir(QStringView texto) {
    if (!ancha_ && !esLatin1(texto))
        ensanchar();
    const Trozo trozo = reservar(texto.size());
    if (ancha_) {
        ancho_.append(texto);
    } else {
        estrecho_.resize(estrecho_.size() + texto.size());
        // The start is the size before the growth: with 10 characters held, a text of 3 gets {10,
        // 3} and fills bytes 10 to 12. The cast loses nothing, as a wider character would have led
        // to `ensanchar` above.
        std::ranges::transform(texto, estrecho_.data() + trozo.inicio,
                               [](QChar c) { return static_cast<char>(c.unicode()); });
    }
    return trozo;
}

TiraTextos::Trozo TiraTextos::reservar(qsizetype cuantos) {
    // Its users bound what they put in far below this.
    Q_ASSERT(largo() + cuantos <= std::numeric_limits<std::uint32_t>::max());
    return {largo(), static_cast<std::uint32_t>(cuantos)};
}

/// Once, at the first text that Latin-1 does not hold: every later text is then added as it is.
void TiraTextos::ensanchar() {
    ancho_ = QString::fromLatin1(estrecho_);
    estrecho_ = QByteArray();
    ancha_ = true;
}

QString TiraTextos::texto(Trozo trozo, QStringView delante) const {
    QString texto;
    texto.reserve(delante.size() + trozo.largo);
    texto.append(delante);
    con(trozo, [&](auto vista) { texto.append(vista); });
    return texto;
}

bool TiraTextos::empiezaPor(Trozo trozo, QLatin1StringView prefijo) const {
    return con(trozo, [&](auto vista) { return vista.startsWith(prefijo); });
}

int TiraTextos::comparar(Trozo trozo, QStringView otro) const {
    return con(trozo, [&](auto vista) { return vista.compare(otro); });
}

int TiraTextos::comparar(Trozo uno, Trozo otro) const {
    return con(uno,
               [&](auto vista) { return con(otro, [&](auto segunda) { return vista.compare(segunda); }); });
}

void TiraTextos::ajustar() {
    estrecho_.squeeze();
    ancho_.squeeze();
}

} // namespace launcher
