// Vellmoor, the scene behind everything else.

#include "framework/utils/ClassUtils.h"
#include "runtime/core/DefineClass.h"
#include "runtime/tween/TweenEngine.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Commands.h"
#include "standin/client/Managers.h"
#include "standin/client/Widgets.h"

#include <numbers>

namespace standin::client {
namespace {

// The count that showTown starts with; setTownSize can replace it while the town is up.
constexpr int usualTownSize = 320;
/// The road's middle and half its breadth, as shares of the stage's height.
constexpr double roadY = 0.56;
// Half the breadth, so the road runs from 0.50 to 0.62 of the height.
constexpr double roadReach = 0.06;
/// The pictures have twice the pixels that they need at the nominal size.
constexpr double pictureScale = 0.5;

// Repeats set how common a kind is: House is one of 20 entries, so 320 objects include 16 houses.
constexpr const char* sceneryCycle[] = {"Flowers", "Grass", "Tree",  "Grass",   "Flowers", "Grass", "Bush",
                                        "Grass",   "Grass", "Pine",  "Flowers", "Grass",   "Grass", "Bush",
                                        "Grass",   "Grass", "House", "Flowers", "Grass",   "Grass"};
constexpr const char* otherPlayers[] = {"Brisquel", "Gorvanth", "Maelis", "Torvin", "Oriane"};

class Town final : public Anchored {
public:
    rt::Ref<rt::Sprite> players = make<rt::Sprite>();

    // Replaces all the scenery; a count of zero leaves the town bare. It ends with a layout of its
    // own, because the new objects would otherwise stay unplaced until the next resize.
    void populate(int objects) {
        std::vector<rt::Ref<rt::BitmapData>> pictures;
        for (const char* kind : sceneryCycle) {
            const QString name = QString("asset.client.") + kind;
            pictures.push_back(singleton<framework::ClassUtils>().CreatInstance(name).as<rt::BitmapData>());
        }
        scenery_->removeChildren();
        for (int index = 0; index < objects; ++index) {
            // Objects 0, 20 and 40 are handed the same picture, so a bigger town needs more
            // bitmaps but no more pictures.
            scenery_->addNew<rt::Bitmap>(pictures[index % pictures.size()], rt::PixelSnapping::Auto, true)
                ->setScale(pictureScale);
        }
        layOutNow();
    }

private:
    void construct() override {
        setMouseChildren(false);
        // The scenery goes in first, so that the players are drawn over it.
        addChild(scenery_);
        addChild(players);
        for (const char* name : otherPlayers)
            addPlayer(name);
        singleton<NotificationManager>().addEventListener(
            NotificationEvent::HIDE_OTHERS,
            {this, [this](NotificationEvent& event) { players->setVisible(!event.data.toBool()); }});
    }

    // The number of figures already there decides the place and the pace. The third has index 2:
    // it starts at x 530, a little above the road's middle, and walks to 640 and back.
    void addPlayer(const QString& name) {
        const int index = players->numChildren();
        const auto figure = addStyled<rt::Sprite>(*players, "asset.client.Villager",
                                                  {150.0 + index * 190, index % 2 ? 22.0 : -4.0});
        addLabel(*figure, name, {-45, -62, 90, 20},
                 {.size = 12, .color = 0x33240F, .bold = true, .align = rt::TextAlign::Center});
        // The target is read from the figure after it was placed. A walk of 110 is shorter than
        // the spacing of 190, so nobody reaches the next one's starting point.
        service<rt::TweenEngine>().start(figure, {.duration = 4000 + index * 700,
                                                  .to = {{"x", figure->x() + 110}},
                                                  .easing = rt::Easing::SineInOut,
                                                  .yoyo = true});
    }

    void layOut(QSizeF stage) override {
        // This clears the old drawing, so it must come before the road, which it would otherwise
        // wipe out.
        drawBackdrop(*this, stage, 0xA8D77E, 0x5FA653);
        graphics()
            .beginFill(0xE3CD9A)
            .drawRect(0, (roadY - roadReach) * stage.height(), stage.width(), 2 * roadReach * stage.height())
            .endFill();
        players->setY(roadY * stage.height());

        // Far to near, evenly spread by the golden ratio, and none on the road.
        const double roadRoom = 3 * roadReach;
        double index = 0;
        // Later children lie further down and are drawn later, so near objects cover far ones.
        for (const auto& object : scenery_->childSpan()) {
            // Only the fraction counts: objects 0 to 3 stand at about 0, 0.62, 0.24 and 0.85 of
            // the width.
            const double across = std::fmod(index * std::numbers::phi, 1.0);
            // This is where the object's foot stands. A foot past 0.50 moves down by 0.18, to
            // beyond 0.68, though the road ends at 0.62; the spare 0.06 leaves room for the
            // object's own height.
            double down = index++ / scenery_->numChildren() * (1 - roadRoom) + 0.03;
            if (down > roadY - roadReach)
                down += roadRoom;
            object->setPosition(std::round(across * stage.width() - object->width() / 2),
                                std::round(down * stage.height() - object->height()));
        }
    }

    rt::Ref<rt::Sprite> scenery_ = make<rt::Sprite>();
};

const auto registration = rt::defineClass<Town, rt::Sprite>(codeUnit, "map.city.Town")
                              .staticProperty("instance", &Shown<Town>::instance)
                              .field("players", &Town::players);

} // namespace

void showTown(rt::Domain& game) {
    showOnLayer<Town>(game, framework::LayerManager::GAME_BOTTOM_LAYER)->populate(usualTownSize);
}

// Needs a town that showTown has made and that still exists, since Shown holds it only weakly.
void setTownSize(rt::Domain& game, int objects) {
    game.singleton<Shown<Town>>().instance()->populate(objects);
}

} // namespace standin::client
