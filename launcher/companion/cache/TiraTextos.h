#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace launcher {

/// Many texts one after another in a single block, with no heap object for each. They are kept as Latin-1
/// bytes for as long as every character fits, and as UTF-16 from the first one that does not, so that they
/// read and compare as `QString`s would either way.
class TiraTextos {
public:
    /// Where a text lies in the strip, in characters.
    struct Trozo {
        std::uint32_t inicio = 0;
        std::uint32_t largo = 0;
    };

    /// UTF-8, read as it would be within a longer text: a byte order mark at its start is a character.
    static QString desdeUtf8(QByteArrayView utf8);
    Trozo anadirUtf8(QByteArrayView utf8);
    Trozo anadir(QStringView texto);

    /// With that text in front, made in one go.
    QString texto(Trozo trozo, QStringView delante = {}) const;
    bool empiezaPor(Trozo trozo, QLatin1StringView prefijo) const;
    /// Characters held.
    std::uint32_t largo() const {
        return static_cast<std::uint32_t>(ancha_ ? ancho_.size() : estrecho_.size());
    }
    /// As `QString::compare` orders them: below 0, 0 or above.
    int comparar(Trozo trozo, QStringView otro) const;
    int comparar(Trozo uno, Trozo otro) const;

    /// Gives back what growing left over.
    void ajustar();

private:
    Trozo reservar(qsizetype cuantos);
    void ensanchar();

    /// Calls `hacer` with the text as a `QLatin1StringView` or a `QStringView`, as the strip holds it.
    template <typename Hacer>
    auto con(Trozo trozo, Hacer&& hacer) const {
        if (ancha_)
            return hacer(QStringView(ancho_).sliced(trozo.inicio, trozo.largo));
        return hacer(QLatin1StringView(estrecho_.constData() + trozo.inicio, trozo.largo));
    }

    // Both grow in place, as large blocks do, rather than beside a copy of what they held.
    QByteArray estrecho_;
    QString ancho_;
    bool ancha_ = false;
};

} // namespace launcher
