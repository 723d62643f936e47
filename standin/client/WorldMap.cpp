// The world map, with the player's army and those of others.

#include "runtime/core/DefineClass.h"
#include "runtime/display/MovieClip.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Commands.h"
#include "standin/client/Managers.h"
#include "standin/client/Widgets.h"

namespace standin::client {
namespace {

// The player's army has the first id and the loop in build counts on from it, so ids 1 to 5 are
// one own army and four rivals.
constexpr int ownArmyId = 1;
constexpr int armyCount = 5;

// The view is not a clip itself: its playing state is that of the banner, which exists once
// construct has run.
class ArmyView final : public rt::Sprite {
public:
    bool isPlaying() const { return banner_->isPlaying(); }
    void setPlaying(bool playing) { playing ? banner_->play() : banner_->stop(); }

private:
    void construct() override { banner_ = addStyled<rt::MovieClip>(*this, "asset.client.Army"); }

    rt::Ref<rt::MovieClip> banner_;
};

class MapView final : public Anchored {
public:
    // Leaves an entry in the trace and changes nothing on the map.
    void outSceneMovies() { singleton<Trace>().add("outSceneMovies"); }

private:
    // Only the backdrop follows the stage's size; the armies keep the positions that build gave
    // them.
    void layOut(QSizeF stage) override { drawBackdrop(*this, stage, 0xEBDCB0, 0xC9AE74); }
};

/// Its view and its model are made when the map is first shown.
struct OuterCityManager final : rt::Object {
    // Empty until build has run, which is how toggleWorldMap knows whether the map was made.
    rt::Ref<MapView> mapView;
    rt::Ref<rt::Dictionary> model;

    void build() {
        mapView = make<MapView>();
        const auto armies = rt::Dictionary::create();
        for (int id = ownArmyId; id <= armyCount; ++id) {
            // Odd ids stand higher than even ones: army 1 is at 260, 260, army 2 at 420, 370 and
            // army 5 at 900, 260.
            const auto view = addAt(*mapView, make<ArmyView>(), {100.0 + id * 160, id % 2 ? 260.0 : 370.0});
            view->setName(rt::format("army{}", id));
            // Rivals are numbered from one, so army 2 reads "Rival 1".
            addLabel(*view, id == ownArmyId ? "Tu ejército" : rt::format("Rival {}", id - 1),
                     {-50, 6, 100, 22}, {.color = 0x33240F, .align = rt::TextAlign::Center});
            // The key is the id as text, while the entry's own `id` stays a number. The entry
            // refers to the same view that stands on the map.
            armies->insert(rt::toText(id), rt::Dictionary::create({{"id", id}, {"armyView", view}}));
        }
        model = rt::Dictionary::create({{"allArmyDict", armies}});
    }
};

// Its id is that of the entry "1" in the map's model, but it does not depend on the map having
// been built.
struct ArmyManager final : rt::Object {
    rt::Ref<rt::Dictionary> army = rt::Dictionary::create({{"id", ownArmyId}});
};

const auto viewClass =
    rt::defineClass<ArmyView, rt::Sprite>(codeUnit, "map.outercity.view.mapphysics.ArmyView")
        .property("isPlaying", &ArmyView::isPlaying, &ArmyView::setPlaying);

const auto mapClass = rt::defineClass<MapView, rt::Sprite>(codeUnit, "map.outercity.view.MapView")
                          .method("outSceneMovies", &MapView::outSceneMovies);

const auto managerClass =
    rt::defineClass<OuterCityManager>(codeUnit, "map.outercity.manager.OuterCityManager")
        .singleton("instance")
        .field("mapView", &OuterCityManager::mapView)
        .field("model", &OuterCityManager::model);

const auto armyClass = rt::defineClass<ArmyManager>(codeUnit, "dravik.manager.ArmyManager")
                           .singleton("instance")
                           .field("army", &ArmyManager::army);

} // namespace

// The view's parent tells whether the map is showing. A new view has none, so the first call
// builds and shows it. Hiding only detaches the view: the manager still holds it, and the same
// armies return next time.
void toggleWorldMap(rt::Domain& game) {
    auto& map = game.singleton<OuterCityManager>();
    if (!map.mapView)
        map.build();
    if (map.mapView->parent())
        map.mapView->removeFromParent();
    else
        game.singleton<framework::LayerManager>().addToLayer(map.mapView,
                                                             framework::LayerManager::GAME_BASE_LAYER);
}

} // namespace standin::client
