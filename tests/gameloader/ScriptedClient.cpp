/*
 * Registers a small game client under the class names that the launcher looks up, and puts it on
 * the test server. The classes belong to one unit, and the movie served as 2.png names that unit,
 * so they come with the download; a movie without it brings no client. Calls from the loader end
 * up in `ScriptedClient::calls`, while progress and events go the other way, from the test through
 * the same singleton.
 */
#include "tests/gameloader/ScriptedClient.h"

#include "gameloader/GameConfig.h"
#include "gameloader/NormalLuncher.h"
#include "runtime/codec/Zip.h"
#include "runtime/core/DefineClass.h"
#include "tests/support/Movies.h"

namespace test {

namespace {

using gameloader::NormalLuncher;

constexpr const char* unit = "scripted-client";

struct Entry final : rt::Object {
    void lunch(const rt::Ref<rt::Xml>& config, const rt::Value& userInfo) {
        auto& client = singleton<ScriptedClient>();
        client.calls << rt::format("lunch({}:{}, {})", gameloader::configValue(config, "SocktPath"),
                                   config->child("SocktPath")->attribute("SocketPort"),
                                   userInfo.get("userId"));
        // The call is noted before it can throw, so failed attempts are listed too. With
        // `failures` at 8 the first eight calls throw and the ninth returns; below zero the
        // counter has no effect.
        if (client.failures-- > 0)
            throw rt::Error("The client is broken.");
    }
};

struct Parser final : rt::Object {
    void paras(const rt::Xml& config) { singleton<ScriptedClient>().calls << "paras(" + config.name() + ')'; }
};

struct ModuleNames final : rt::Object {};

void start(ScriptedClient& client, const rt::Value& userInfo, const rt::Xml& config, bool isPreload) {
    client.calls << rt::format("start({}, {}, {})", userInfo.typeName(), config.name(), isPreload);
}

const auto entry = rt::defineClass<Entry>(unit, NormalLuncher::DRAVIK_CLASS_PATH)
                       .constructor()
                       .method("lunch", &Entry::lunch);
// `isInit` is a constant, so it still reads false after `paras` has run.
const auto parser = rt::defineClass<Parser>(unit, NormalLuncher::CONFIG_PARSER_CLASS)
                        .constant("isInit", false)
                        .staticMethod("paras", &Parser::paras);
// The preload makes file names of these values: "first" is requested as first.swf.
const auto names = rt::defineClass<ModuleNames>(unit, NormalLuncher::UIMODULE_TYPES_CLASS)
                       .constant("CORE", "first")
                       .constant("ARMY", "second");
// The loader reaches this object through "instance" and the test through `client()`. That is how a
// `proObj` set by a test becomes visible to the loader.
const auto startup =
    rt::defineClass<ScriptedClient, rt::EventDispatcher>(unit, NormalLuncher::STARTUP_LOADER_CLASS)
        .singleton("instance")
        .field("proObj", &ScriptedClient::proObj)
        .method("start", &start);

} // namespace

ScriptedClientTest::ScriptedClientTest() {
    server.resources().set("2.png", packMovie(rt::format(R"(<movie units="{}"/>)", unit)));
    server.resources().set(ARCHIVE, rt::writeZip({{"any", R"(
        <components name="probe"><custom stylename="probe" classname="runtime.Sprite"/></components>)"}}));
}

void ScriptedClientTest::startWithoutLogin() {
    transport.inject("loginselectlist", Fault::Unreachable);
    start();
    rig.advance(1'000);
    // The refused login list leaves errors and requests behind. Both are discarded, so that a
    // test's expectations and counts cover only its own steps.
    rig.takeUncaughtErrors();
    transport.forgetRequests();
}

rt::Ref<rt::Xml> ScriptedClientTest::config() {
    return rt::Xml::parse(server.gameRequests().config())->child("config");
}

} // namespace test
