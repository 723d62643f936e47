/*
 * Starts, ends and observes runs of the loader movie, each in a domain of its own.
 */
#include "tests/gameloader/LoaderRun.h"

#include "framework/loader/DisplayLoaderStatics.h"
#include "runtime/movie/Loader.h"
#include "standin/server/game/GameConfig.h"
#include "tests/support/Texts.h"

namespace test {

void LoaderRun::start(const QString& user) {
    // A new domain gives the run fresh singletons.
    game_ = rig.runtime().createDomain();
    const auto context = rig.make<rt::LoaderContext>(game_);
    context->allowsCode = true;
    context->parameters = {{"user", user},
                           {"key", server.accounts().named(user)->loginKey},
                           {"site", standin::SITES.front()},
                           {"config", server.addresses().web + standin::paths::CONFIG}};
    // Inserted last, because equal keys replace earlier ones: a test's own user or key wins over
    // the ticket's.
    context->parameters.insert(parameters);

    const auto loader = rig.make<rt::Loader>();
    stage().addChild(loader);
    loader->loadBytes(server.resources().file(standin::Resources::LOADER_MOVIE).value(), context);
    // The movie has to run once before its Context exists for the line below.
    rig.advance();
    // The launcher does this on a later frame.
    singleton<framework::DisplayLoaderStatics>().Context->allowsCode = true;
}

void LoaderRun::kill() {
    game_ = nullptr;
    rig.restart();
}

bool LoaderRun::shows(const QString& piece) {
    return topmostText(&stage(), [&](const QString& text) { return text.contains(piece); }) != nullptr;
}

bool LoaderRun::waitForRequest(const QString& pattern, int count) {
    // At least that many will do, since several requests may go out in one step.
    return rig.advanceUntil([&] { return transport.count(pattern) >= count; });
}

} // namespace test
