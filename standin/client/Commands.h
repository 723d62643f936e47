#pragma once

#include "runtime/core/Domain.h"

/// Everything that the client can be told to do. Its own buttons call these, and tests reach them by name as
/// the static methods of "standin.Commands". Those that show something answer the thing shown.
namespace standin::client {

rt::Value openWelcome(rt::Domain& game);
rt::Value openBag(rt::Domain& game);
rt::Value openSettings(rt::Domain& game);
rt::Value openPrivateChat(rt::Domain& game);
rt::Value openGuildChat(rt::Domain& game);
rt::Value showAlert(rt::Domain& game, const QString& message);
/// A hint over the layer's dark veil, which is no window and so cannot be closed with a key.
rt::Value showTutorial(rt::Domain& game);
/// An icon view on the town, asking for that picture.
rt::Value showIcon(rt::Domain& game, const QString& address);

rt::Value startQuickTime(rt::Domain& game);
rt::Value startHamsters(rt::Domain& game);

void startBattle(rt::Domain& game);
/// Keeps a battle's load, present or to come, from getting beyond that percentage. 100 lets it go on.
void holdBattleAt(rt::Domain& game, int percent);
void endBattle(rt::Domain& game);

void toggleWorldMap(rt::Domain& game);
/// How many houses, trees and flowers the town has.
void setTownSize(rt::Domain& game, int objects);

// The steps that put the game on the stage.
void showTown(rt::Domain& game);
void showBars(rt::Domain& game);
void showChatBar(rt::Domain& game);

} // namespace standin::client
