/*
 * Sets up one domain as the game's: both code units are defined in it first, then the singletons
 * taken from it are given the stage, the resource address and the loader context. The file cache
 * comes last, once those are in place. A target then serves its input, lets time pass and paints,
 * all on the one rig that these methods share.
 */
#include "fuzz/game/support/GameRig.h"

#include "framework/CodeUnit.h"
#include "framework/loader/DisplayLoaderStatics.h"
#include "framework/loader/LoaderSavingManager.h"
#include "framework/toplevel/StageReferance.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/ui/LayerManager.h"
#include "framework/utils/ClassUtils.h"
#include "gameloader/CodeUnit.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/LoaderContext.h"
#include "runtime/render/Renderer.h"

namespace fuzz {

namespace {
/// A little more than one frame at any frame rate that a movie may ask for.
constexpr rt::Millis oneFrame = 50;
} // namespace

GameRig::GameRig() {
    game().defineUnit(framework::codeUnit);
    game().defineUnit(gameloader::codeUnit);
    singleton<framework::ClassUtils>().uiSourceDomain = &game();

    auto& stage = rig.service<rt::Stage>();
    stage.setScaleMode(rt::StageScaleMode::NoScale);
    stage.setAlign(rt::StageAlign::TopLeft);
    singleton<framework::StageReferance>().setup(&stage);
    singleton<framework::LayerManager>().setup(&stage);

    singleton<framework::ComponentSetting>().RESOURCE_PATH = base;
    const auto context = rig.make<rt::LoaderContext>(&game());
    context->allowsCode = true;
    singleton<framework::DisplayLoaderStatics>().Context = context;
    auto& cache = singleton<framework::LoaderSavingManager>();
    cache.setup();
    cache.checkCloseShardObject();
}

void GameRig::serve(const QString& file, const QByteArray& bytes) {
    rig.transport().serve(file, bytes);
}

void GameRig::paint() {
    // The stage is drawn as it stands and time moves on afterwards, so what changes in those 50 ms
    // shows only in the next paint.
    rt::Renderer(rig.service<rt::Stage>()).render();
    rig.advance(oneFrame);
}

} // namespace fuzz
