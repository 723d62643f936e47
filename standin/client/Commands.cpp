/*
 * Publishes the client's free command functions as static methods of one runtime class, so that a
 * caller needs only the class name and a method name. The table is a constant at namespace scope,
 * so it is registered during static initialisation. No state is kept here: each entry points
 * straight at the function that does the work.
 */
#include "standin/client/Commands.h"

#include "runtime/core/DefineClass.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Managers.h"

namespace standin::client {
namespace {

// Has no members and only gives defineClass a type to hang the static methods on.
struct Commands final : rt::Object {};

// The steps showTown, showBars and showChatBar are not listed, so they cannot be called by name.
// takeTrace empties the trace as it answers it, so each entry is seen once.
const auto registration = rt::defineClass<Commands>(codeUnit, "standin.Commands")
                              .staticMethod("openWelcome", &openWelcome)
                              .staticMethod("openBag", &openBag)
                              .staticMethod("openSettings", &openSettings)
                              .staticMethod("openPrivateChat", &openPrivateChat)
                              .staticMethod("openGuildChat", &openGuildChat)
                              .staticMethod("showAlert", &showAlert)
                              .staticMethod("showTutorial", &showTutorial)
                              .staticMethod("showIcon", &showIcon)
                              .staticMethod("startQuickTime", &startQuickTime)
                              .staticMethod("startHamsters", &startHamsters)
                              .staticMethod("startBattle", &startBattle)
                              .staticMethod("holdBattleAt", &holdBattleAt)
                              .staticMethod("endBattle", &endBattle)
                              .staticMethod("toggleWorldMap", &toggleWorldMap)
                              .staticMethod("setTownSize", &setTownSize)
                              .staticMethod("takeTrace", &Trace::take);

} // namespace
} // namespace standin::client
