#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

/// What the game tells about its battle. Failures to read it are thrown, except by `enCombate`.
class Combate final : public Funcion {
public:
    /// The game has the classes that a battle's load is followed through.
    bool disponible() const;
    /// The game's battle manager; null when there is none.
    Value gestor() const;

    /// A battle is under way, its load included.
    bool enCombate() const;
    /// It is still on its loading screen.
    bool cargando() const;

    /// Which of the files that a battle waits for have come, for the journal. Never throws.
    QString estadoCargaCombate() const;
    /// The base address of the game's files.
    QString baseRecursos() const;

private:
    bool empezado() const;
    /// Null for a missing class, so that reaching for a member throws.
    Value clase(const QString& nombre) const;
    QString estadoDe(const QString& direccion) const;
};

} // namespace launcher
