#pragma once

#include "launcher/base/Pieza.h"
#include "runtime/core/Error.h"
#include "runtime/storage/DiskWriter.h"

#include <QJsonArray>

namespace launcher {

class Registro;

/// The folder of the private storage that holds the saved loader movie and the resource cache's own files.
class CarpetaCache final : public Pieza {
public:
    /// The file's name within the private storage.
    static QString archivoCache(const QString& nombre) { return "cache/" + nombre; }

    /// Nothing when the file is missing or cannot be read.
    std::optional<QByteArray> leerBinario(const QString& nombre) const;
    /// Throws when it holds more than `maximo` bytes.
    std::optional<QByteArray> leerHasta(const QString& nombre, qint64 maximo) const;
    /// A note of the app's own, a JSON array of no more than so many entries and bytes. Nothing when it is
    /// missing; throws when it is damaged.
    std::optional<QJsonArray> leerNota(const QString& nombre, qint64 maxBytes, qsizetype maxEntradas) const;
    /// What `leer` makes of such a note. One that makes it throw is damaged: it is journalled as
    /// "`queEs`: NAME está dañado (…): se borra", removed, and reads as nothing.
    template <class Leer>
    auto leerNotaSana(const QString& nombre, const QString& queEs, const Leer& leer) -> decltype(leer()) {
        try {
            return leer();
        } catch (const rt::Error& error) {
            descartarNota(nombre, queEs, error);
            return std::nullopt;
        }
    }
    /// Both are false when they fail. A failed write is journalled. A cache's file is kept as `Batched`, and
    /// the file that names such files as `Index`, so that it never reaches the disk before them.
    bool escribirBinario(const QString& nombre, const QByteArray& bytes, rt::Durability durabilidad);
    /// As `escribirBinario` with `Durability::Index`, with content made on the storage's own thread, for an
    /// index too large to put together within a frame.
    bool escribirIndice(const QString& nombre, rt::DiskWriter::Content contenido);
    bool borrar(const QString& nombre, rt::Removal cuando = rt::Removal::AtOnce);

    /// How many index writes have failed on the storage's own thread so far.
    quint64 fallos() const;
    /// Whether the last write of an index failed on the storage's own thread, which its next write throws.
    bool fallida(const QString& nombre) const;
    /// Whether a write queued for the disk has yet to be put in place.
    bool escribiendo() const;
    /// Waits until none has.
    void esperarEscritos() const;

private:
    void descartarNota(const QString& nombre, const QString& queEs, const rt::Error& error);
    /// False, and journalled, when the write throws.
    bool escribir(const QString& nombre, const std::function<void()>& escritura);

    Usa<Registro> registro_{this};
};

} // namespace launcher
