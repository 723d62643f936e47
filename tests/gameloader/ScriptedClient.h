#pragma once

#include "runtime/codec/Xml.h"
#include "runtime/core/Dictionary.h"
#include "runtime/core/EventDispatcher.h"
#include "tests/gameloader/LoaderRun.h"

namespace test {

/// A game client that does nothing by itself: it notes the loader's calls, and the test speaks for it. This
/// singleton is its start-up loader.
class ScriptedClient final : public rt::EventDispatcher {
public:
    /// Each as "name(arguments)".
    QStringList calls;
    /// So many calls of `lunch` throw.
    int failures = 0;
    rt::Ref<rt::Dictionary> proObj;
};

/// A run of the loader whose server hands out the scripted client, and one style: "probe".
class ScriptedClientTest : public LoaderTest {
protected:
    static constexpr const char* ARCHIVE = "ui/en_us/xml/xml.png";

    ScriptedClientTest();

    ScriptedClient& client() { return singleton<ScriptedClient>(); }
    /// Starts the movie and ends its own start before the login, so that the test can drive the later steps
    /// itself.
    void startWithoutLogin();
    rt::Ref<rt::Xml> config();
};

} // namespace test
