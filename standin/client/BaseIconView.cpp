/*
 * Fills a square slot with a picture that arrives some time after it is asked for. Setting an
 * address stores it, empties the slot and queues a load, and the answer is shown only if that
 * address is still the current one. showIcon puts such a slot in the centre of the game's base
 * layer, and adds it there before the load is asked for.
 */
#include "standin/client/BaseIconView.h"

#include "framework/loader/LoaderManagerII.h"
#include "runtime/core/DefineClass.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Commands.h"
#include "standin/client/Widgets.h"

namespace standin::client {
namespace {

constexpr double side = 40;

const auto registration =
    rt::defineClass<BaseIconView, rt::Sprite>(codeUnit, "dravik.view.community.BaseIconView")
        .constructor()
        .property("icon", &BaseIconView::icon, &BaseIconView::setIcon)
        .property("content", &BaseIconView::content);

} // namespace

void BaseIconView::construct() {
    drawPanel(*this, {0, 0, side, side});
}

void BaseIconView::setIcon(const QString& address) {
    icon_ = address;
    showPicture(nullptr);
    const auto onLoaded = [this, address](framework::LoaderInfo&, const rt::Value& picture) {
        // Answers may come in any order. If the address went from one picture to another
        // meanwhile, the late first answer is dropped instead of replacing the second.
        if (address == icon_)
            showPicture(picture.as<rt::DisplayObject>());
    };
    singleton<framework::LoaderManagerII>().load(address, framework::LoaderInfo::DISPLAY_LOADER,
                                                 framework::LoaderPriority::Priority_8, {this, onLoaded});
}

// Null empties the slot, which is also the outcome when the loaded value is no display object.
void BaseIconView::showPicture(const rt::Ref<rt::DisplayObject>& picture) {
    removeChildren();
    content_ = picture;
    if (!picture)
        return;
    addChild(picture);
    // Both sides are forced to 40, so a picture that is not square is distorted: one of 80 × 40 is
    // halved in width only.
    content_->setWidth(side);
    content_->setHeight(side);
}

rt::Value showIcon(rt::Domain& game, const QString& address) {
    const auto view = game.make<BaseIconView>();
    game.singleton<framework::LayerManager>().addToLayer(view, framework::LayerManager::GAME_BASE_LAYER,
                                                         {.center = true});
    view->setIcon(address);
    return view;
}

} // namespace standin::client
