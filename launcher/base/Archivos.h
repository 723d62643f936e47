#pragma once

#include "launcher/base/Pieza.h"

#include <limits>

namespace launcher {

enum class Escritura { Anadir, Nuevo };

/// The text files of the package and of the app's private storage. No failure reaches the caller.
class Archivos final : public Pieza {
public:
    /// The full path of a private file, for showing to the player.
    QString archivoPrivado(const QString& nombre) const;
    /// A file that has grown too large is started afresh. False when the text could not be written. A new
    /// file is on the disk when this returns; what is appended may be lost at a power cut.
    bool escribirLinea(const QString& nombre, const QString& texto, Escritura escritura);
    void borrarPrivado(const QString& nombre);

    /// A private file and a file of the package. One that is missing or unreadable reads as "", and so does a
    /// private file of more than `maximo` bytes, which the app never writes.
    QString leerPrivado(const QString& nombre, qint64 maximo = std::numeric_limits<qint64>::max()) const;
    QString leerArchivo(const QString& nombre) const;
};

} // namespace launcher
