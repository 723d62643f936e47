/*
 * Looks the game up in the stage's display tree on each call and reaches its domain and commands
 * through the object found, so nothing is kept from an earlier game.
 */
#include "tests/game_support/StandinGame.h"

#include "runtime/core/Convert.h"
#include "runtime/display/Stage.h"

namespace test {
namespace {

constexpr const char* town = "map.city::Town";

/// The launcher's layers, whose children may have any name, lie in a domain without the client.
bool isOfGame(const rt::DisplayObject& object) {
    return !object.isSilenced() && object.domain().hasDefinition("standin.Commands");
}

// Walks the children from last to first, because later children are drawn on top, and tests a
// child before its own descendants. A match that is not of the game is passed over, but the search
// still goes on below it.
rt::Ref<rt::DisplayObject> search(const rt::DisplayObject& parent, const QString& name) {
    const auto children = parent.childSpan();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (((*child)->name() == name || (*child)->qualifiedClassName() == name) && isOfGame(**child))
            return *child;
        if (auto found = search(**child, name))
            return found;
    }
    return nullptr;
}

} // namespace

bool StandinGame::isUp() const {
    return findObject(town) != nullptr;
}

rt::Domain& StandinGame::domain() const {
    return findObject("com.fennick.ui.core::SpriteLayer")->domain();
}

rt::Value StandinGame::run(const QString& command, const rt::Arguments& arguments) const {
    return classNamed("standin.Commands").call(command, arguments);
}

QStringList StandinGame::takeTrace() const {
    return rt::fromValue<QStringList>(run("takeTrace"));
}

rt::Ref<rt::DisplayObject> StandinGame::findObject(const QString& name) const {
    return search(rig_.service<rt::Stage>(), name);
}

} // namespace test
