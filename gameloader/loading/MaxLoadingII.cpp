/*
 * Puts a loading-bar clip into a container of another view. The clip and the container can arrive
 * in either order, and placeClip acts once both are there; hide undoes this and gives up the
 * current instance.
 */
#include "gameloader/loading/MaxLoadingII.h"

#include "gameloader/CodeUnit.h"
#include "gameloader/loading/CurrentScreen.h"
#include "runtime/core/DefineClass.h"

namespace gameloader {

namespace {

constexpr QPointF clipPosition(173, -248);

const auto registration = rt::defineClass<MaxLoadingII, BarScreen>(codeUnit, "loading.MaxLoadingII")
                              .staticProperty("Instance", &MaxLoadingII::Instance)
                              .method("show", &MaxLoadingII::show);

} // namespace

rt::Ref<MaxLoadingII> MaxLoadingII::Instance(rt::Domain& game) {
    return game.singleton<CurrentScreen<MaxLoadingII>>().obtain();
}

void MaxLoadingII::construct() {
    BarScreen::construct();
    obtainClip("mainloadingii", "asset.loading.MainLoadingAssetII");
}

void MaxLoadingII::show(const rt::Ref<rt::DisplayObjectContainer>& container) {
    container_ = container;
    placeClip();
}

void MaxLoadingII::placeClip() {
    if (!clip() || !container_)
        return;
    clip()->setPosition(clipPosition);
    container_->addChild(clip());
}

void MaxLoadingII::hide() {
    // Dropping the current screen and leaving the parent may release the last references, so this
    // one holds the object until the end.
    const rt::Ref keepAlive = this;
    disposeClip();
    container_ = nullptr;
    singleton<CurrentScreen<MaxLoadingII>>().drop(*this);
    removeFromParent();
}

} // namespace gameloader
