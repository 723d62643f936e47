#pragma once

#include "framework/CodeUnit.h"
#include "framework/toplevel/StageReferance.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/utils/ClassUtils.h"
#include "runtime/display/FrameClock.h"
#include "runtime/display/Stage.h"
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
    rt::Stage& stage() { return rig.service<rt::Stage>(); }
    /// A class as the launcher reaches it.
    rt::Value classNamed(const QString& name) { return rig.domain().getDefinition(name); }

    void runFrames(int count = 1) {
        const auto& clock = rig.service<rt::FrameClock>();
        const qint64 last = clock.frameCount() + count;
        ASSERT_TRUE(rig.advanceUntil([&] { return clock.frameCount() >= last; }));
    }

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
        stage().setScaleMode(rt::StageScaleMode::NoScale);
        stage().setAlign(rt::StageAlign::TopLeft);
        singleton<framework::StageReferance>().setup(&stage());
    }
};

} // namespace test
