#pragma once

#include "launcher/base/Pieza.h"
#include "runtime/core/Class.h"
#include "runtime/core/Domain.h"

#include <QHash>
#include <QSize>

namespace launcher {

/// The classes of the framework and of the client that several features reach by name.
namespace clases {
inline const QString BATTLE_MODEL = "dravik.datas.BattleModel";
inline const QString CHAT_BAR = "mainBar.ChatBar";
inline const QString CHAT_MANAGER = "chat.ChatManager";
inline const QString COMPONENT_SETTING = "com.fennick.ui.ComponentSetting";
inline const QString FRAME = "com.fennick.ui.controls.Frame";
inline const QString LOADER_MANAGER = "com.fennick.loader.LoaderManagerII";
inline const QString NOTIFICATION_EVENT = "dravik.events.NotificationEvent";
inline const QString STAGE_REFERANCE = "com.fennick.toplevel.StageReferance";
inline const QString TOP_TOOLS_BAR = "ui.toptoolbar.TopToolsBar";
} // namespace clases

/// The local data object that holds the index of the game's file cache.
inline constexpr const char* INDICE_DEL_JUEGO = "orvik/files";

/// The way into the running game: its classes, by name. Whatever is missing reads as null.
class Juego final : public Pieza {
public:
    bool cargado() const { return static_cast<bool>(dominio_); }
    /// A new, empty class domain for the loader movie, which sees nothing of the launcher.
    Ref<rt::Domain> abrir();
    /// Ends the game: nothing in its domain runs any more.
    void cerrar();

    /// By dotted name. What is found is remembered until the game is discarded; what is not, is not.
    Ref<rt::Class> claseJuego(const QString& nombre);
    /// The static `instance` of a class. Throws when the class is there and has none.
    Value instancia(const QString& clase);
    /// A new object of a class. Throws when the class is missing.
    Value crear(const QString& clase, const rt::Arguments& argumentos = {});
    bool esInstancia(const Value& objeto, const QString& clase);

    /// The framework's holder of the size for which the game lays itself out, once it has been set up.
    Ref<rt::Class> claseSR();
    /// That size; nothing while the class is unknown.
    std::optional<QSize> tamanoSR();

private:
    Ref<rt::Domain> dominio_;
    QHash<QString, Ref<rt::Class>> clasesJuego_;
};

/// "package::Class", or "?" for no object.
QString getQualifiedName(const Value& objeto);

} // namespace launcher
