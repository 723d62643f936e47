#pragma once

#include "runtime/display/DisplayObject.h"
#include "tests/support/Rig.h"

namespace test {

/// Drives and inspects whichever stand-in game is on the stage now, so one object serves across reloads.
/// standin/README.md lists the commands and the names. What needs a game throws an Error without one.
class StandinGame {
public:
    explicit StandinGame(Rig& rig) : rig_(rig) {}

    /// True once the town is on the stage.
    bool isUp() const;
    rt::Domain& domain() const;

    /// Such as `run("openBag")` or `run("holdBattleAt", {40})`.
    rt::Value run(const QString& command, const rt::Arguments& arguments = {}) const;
    /// What has reached the client since the last call, such as "click row3".
    QStringList takeTrace() const;

    /// Both take a dotted name. `instance` is the class's static member of that name.
    rt::Value classNamed(const QString& name) const { return domain().getDefinition(name); }
    rt::Value instance(const QString& className) const { return classNamed(className).get("instance"); }

    /// The game's topmost display object of that name or qualified class name ("im::IMFrame"); empty when it
    /// has none on the stage.
    template <class T = rt::DisplayObject>
    rt::Ref<T> find(const QString& name) const {
        return findObject(name).template as<T>();
    }

private:
    rt::Ref<rt::DisplayObject> findObject(const QString& name) const;

    Rig& rig_;
};

} // namespace test
