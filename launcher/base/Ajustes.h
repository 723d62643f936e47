#pragma once

#include "launcher/base/Pieza.h"

namespace rt {
class LocalObject;
}

namespace launcher {

/// The texts that outlast a run: in the encrypted store or, while that is missing or failing, in a local data
/// object. No failure reaches the caller.
class Ajustes final : public Pieza {
public:
    /// The one secret among the keys. It is kept in the encrypted store or not at all.
    static constexpr const char* TOKEN = "token";
    /// The location of local data objects that are opened by the launcher's own movie.
    static constexpr const char* RUTA_PROPIA = "/Lanzador";

    /// An empty value removes the key.
    void guardar(const QString& clave, const QString& valor);
    /// "" for a missing key.
    QString leer(const QString& clave) const;
    /// The same for a value that came from outside: one longer than `tope` is none that a real answer gives,
    /// so it reads as "" and is removed, so that it no longer weighs on every later read of the store.
    QString leer(const QString& clave, qsizetype tope);

private:
    bool guardarCifrado(const QString& clave, const QString& valor);
    std::optional<QString> leerCifrado(const QString& clave) const;
    Ref<rt::LocalObject> respaldo() const;
};

} // namespace launcher
