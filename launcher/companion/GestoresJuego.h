#pragma once

#include "launcher/base/Juego.h"

/// The game client's managers that the hiding of players and the combat effects work through.
namespace launcher::gestores {

inline const QString AJUSTES = "dravik.manager.SharedManager";
inline const QString BUS = "dravik.manager.NotificationManager";
inline const QString EJERCITO = "dravik.manager.ArmyManager";
inline const QString MUNDO = "map.outercity.manager.OuterCityManager";

/// Null while the game lacks the class or its `instance`, which is no failure.
inline Value buscar(Juego& juego, const QString& gestor) {
    const Ref<rt::Class> clase = juego.claseJuego(gestor);
    return clase && clase->has("instance") ? clase->get("instance") : Value();
}

/// A flag of theirs is on only when it is exactly true.
inline bool activo(const Value& objeto, const QString& miembro) {
    return objeto.get(miembro) == Value(true);
}

} // namespace launcher::gestores
