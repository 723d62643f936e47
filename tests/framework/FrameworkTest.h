#pragma once

#include "framework/CodeUnit.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/utils/ClassUtils.h"
#include "tests/support/Testing.h"

namespace test {

/// A game domain with the framework defined in it and set up as the game loader would.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest() { startGame(); }

    template <class T>
    T& singleton() {
        return rig.domain().singleton<T>();
    }

    framework::ComponentSetting& settings() { return singleton<framework::ComponentSetting>(); }
    /// A class as the launcher reaches it.
    rt::Value classNamed(const QString& name) { return rig.domain().getDefinition(name); }

    /// Kills the app and starts the game again on the same storage.
    void restart() {
        rig.restart();
        startGame();
    }

    Rig rig;

private:
    void startGame() {
        rig.domain().defineUnit(framework::codeUnit);
        singleton<framework::ClassUtils>().uiSourceDomain = &rig.domain();
    }
};

} // namespace test
