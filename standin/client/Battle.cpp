// A battle that loads its files and then stands still.

#include "framework/loader/LoaderManagerII.h"
#include "framework/ui/ComponentSetting.h"
#include "runtime/core/DefineClass.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Commands.h"
#include "standin/client/Managers.h"
#include "standin/client/SocketManager.h"
#include "standin/client/Widgets.h"

namespace standin::client {
namespace {

using framework::LoaderInfo;
using framework::LoaderPriority;

constexpr int complete = 100;
constexpr int mapResId = 1;
constexpr int sessionOverToBattle = 5032;

// Adds nothing to its base but a type of its own, which is what allows it a separate class name in
// the registration below.
struct BattleEvent final : NotificationEvent {
    using NotificationEvent::NotificationEvent;
};

// One per domain, and it outlives the single battle: ending a battle resets battleUILoaded but
// leaves progressLimit as it was.
struct BattleModel final : rt::Object {
    bool battleUILoaded = false;
    /// How far a load may get.
    int progressLimit = complete;
};

/// Dispatches "change" as the files arrive. The battle waits for its module and its map, and the skills'
/// effects queue up behind those.
class BattleResources final : public rt::EventDispatcher {
public:
    rt::Ref<rt::BitmapData> map;

    // Two arrivals make the whole, so the steps are 0, 50 and 100, cut off at the limit. With a
    // limit of 70 they become 0, 50 and 70, and the battle does not open.
    int progress() const { return std::min(arrived_ * complete / 2, singleton<BattleModel>().progressLimit); }

    // The module and the map report to onArrived. The effects are queued without a callback, so
    // they do not count towards progress and the battle can open before they are there.
    void load() {
        auto& queue = singleton<framework::LoaderManagerII>();
        const auto& paths = singleton<PathManager>();
        queue.load(singleton<framework::ComponentSetting>().getUISourcePath("battle"),
                   LoaderInfo::MODULE_LOADER, LoaderPriority::Priority_9,
                   {this, &BattleResources::onArrived});
        queue.load(paths.getBattleMapPath(mapResId), LoaderInfo::DISPLAY_LOADER, LoaderPriority::Priority_9,
                   {this, &BattleResources::onArrived});
        for (const char* effect : {"skill_public", "resist_sheld"}) {
            queue.load(rt::format("{}skillEffect/{}.swf", paths.resourcePath(), effect),
                       LoaderInfo::BYTE_LOADER, LoaderPriority::Priority_8);
        }
    }

private:
    // Serves both loads, in whichever order they finish. The type of the content tells them apart:
    // a Bitmap is taken as the map, and anything else only counts. The map is stored before the
    // event, since the listener may show the field at once.
    void onArrived(LoaderInfo&, const rt::Value& content) {
        if (const auto picture = content.as<rt::Bitmap>())
            map = picture->bitmapData();
        ++arrived_;
        dispatch(rt::Event::CHANGE);
    }

    // Counts the module and the map only. progress() relies on it reaching 2 and no more.
    int arrived_ = 0;
};

class BattleView final : public Anchored {
public:
    void showProgress(int percent) { caption_->setText(rt::format("Cargando el combate… {} %", percent)); }

    // The duel artwork is added only when the domain defines it, so the battle also opens without
    // it. The layout runs again at the end because the field's size was last set before it held
    // this map.
    void showField(const rt::Ref<rt::BitmapData>& map) {
        field_->setBitmapData(map);
        caption_->setText("¡Combate!");
        if (domain().hasDefinition(duel))
            addStyled(*middle_, duel, {0, 90});
        layOutNow();
    }

private:
    static constexpr const char* duel = "asset.client.Duel";

    void construct() override {
        field_ = addNew<rt::Bitmap>(nullptr, rt::PixelSnapping::Auto, true);
        middle_ = addNew<rt::Sprite>();
        // The box is 500 wide and starts at −250, so the centred text stays around the origin of
        // middle_, which layOut keeps at the centre of the stage.
        caption_ = addLabel(*middle_, {}, {-250, -150, 500, 40},
                            {.size = 26, .bold = true, .align = rt::TextAlign::Center});
        addButton(*middle_, {"flee", "Huir"}, {-44, -100}, [this] { endBattle(domain()); });

        auto& bus = singleton<NotificationManager>();
        bus.addEventListener(NotificationEvent::SKILL, {this, &BattleView::onSkill});
        bus.addEventListener(NotificationEvent::SCENE_EFFECT,
                             {this, [this](rt::Event& event) { singleton<Trace>().add(event.type()); }});
    }

    // Stretches the map over the whole stage without keeping its proportions. On a stage of 1000 ×
    // 600 the middle lands at 500, 300.
    void layOut(QSizeF stage) override {
        drawBackdrop(*this, stage, 0x3A3560, 0x8A4F5C);
        field_->setWidth(stage.width());
        field_->setHeight(stage.height());
        middle_->setPosition(stage.width() / 2, stage.height() / 2);
    }

    void onSkill(NotificationEvent& event) {
        const int skill = event.data.get("templateId").toInt();
        caption_->setText(rt::format("Habilidad {}", skill));
        singleton<Trace>().add(rt::format("skill {}", skill));
    }

    rt::Ref<rt::Bitmap> field_;
    rt::Ref<rt::Sprite> middle_;
    rt::Ref<rt::TextField> caption_;
};

class BattleManager final : public rt::Object {
public:
    rt::Ref<BattleResources> resourceModel;
    rt::Ref<rt::Dictionary> battleModel = rt::Dictionary::create({{"mapResId", mapResId}});

    // The view is the one mark of a running battle. followLoad checks it before touching
    // resourceModel, which is null between battles.
    bool started() const { return view_ != nullptr; }

    // Ending first makes a restart begin from nothing: no old view, no old files, loaded flag off.
    // The listener is attached before load, so no arrival is missed, and followLoad is called once
    // by hand to show the starting percentage before anything has arrived.
    void start() {
        end();
        view_ = showOnLayer<BattleView>(domain(), framework::LayerManager::GAME_BASE_LAYER);
        resourceModel = make<BattleResources>();
        resourceModel->addEventListener(rt::Event::CHANGE, {this, &BattleManager::followLoad});
        followLoad();
        resourceModel->load();
    }

    // Runs on each arrival and whenever the limit changes. Once the field is shown it does nothing
    // more, so lowering the limit later cannot bring the progress text back.
    void followLoad() {
        bool& isLoaded = singleton<BattleModel>().battleUILoaded;
        if (!started() || isLoaded)
            return;
        // isLoaded is a reference, so this writes the flag in the model that script can read. A
        // limit below 100 keeps it false.
        isLoaded = resourceModel->progress() == complete;
        if (isLoaded)
            view_->showField(resourceModel->map);
        else
            view_->showProgress(resourceModel->progress());
    }

    // May be called with no battle running. view_ is emptied before the view leaves its parent, so
    // code that runs during the removal already sees started() as false.
    void end() {
        if (started())
            std::exchange(view_, nullptr)->removeFromParent();
        resourceModel = nullptr;
        singleton<BattleModel>().battleUILoaded = false;
    }

private:
    rt::Ref<BattleView> view_;
};

struct SocketSendManager final : rt::Object {
    /// The server ignores the message, so the battle starts without its answer.
    void sendSessionOverToBattle(int campaign, int node) {
        // The message goes out before the battle starts, with the campaign and node in its two
        // extra fields.
        singleton<SocketManager>().socket()->send(
            {.code = sessionOverToBattle, .extend1 = campaign, .extend2 = node});
        startBattle(domain());
    }
};

const auto eventClass = rt::defineClass<BattleEvent, NotificationEvent>(codeUnit, "battle.events.BattleEvent")
                            .constructor<QString, rt::Value>();

const auto modelClass = rt::defineClass<BattleModel>(codeUnit, "dravik.datas.BattleModel")
                            .staticField("battleUILoaded", &BattleModel::battleUILoaded);

const auto resourcesClass =
    rt::defineClass<BattleResources, rt::EventDispatcher>(codeUnit, "battle.BattleResources")
        .method("progress", &BattleResources::progress);

// getInstance takes the domain, so each domain gets its own manager. resourceModel reads as null
// while no battle runs.
const auto managerClass =
    rt::defineClass<BattleManager>(codeUnit, "battle.BattleManager")
        .staticMethod("getInstance", [](rt::Domain& game) { return &game.singleton<BattleManager>(); })
        .property("started", &BattleManager::started)
        .field("resourceModel", &BattleManager::resourceModel)
        .field("battleModel", &BattleManager::battleModel);

const auto senderClass =
    rt::defineClass<SocketSendManager>(codeUnit, "dravik.service.managers.SocketSendManager")
        .singleton("instance")
        .method("sendSessionOverToBattle", &SocketSendManager::sendSessionOverToBattle);

} // namespace

void startBattle(rt::Domain& game) {
    game.singleton<BattleManager>().start();
}

// Following the load right away matters when both files are already there: raising the limit from
// 70 to 100 then opens the battle at once, with no further arrival to trigger it. Without a battle
// it only stores the limit for the next one.
void holdBattleAt(rt::Domain& game, int percent) {
    game.singleton<BattleModel>().progressLimit = percent;
    game.singleton<BattleManager>().followLoad();
}

void endBattle(rt::Domain& game) {
    game.singleton<BattleManager>().end();
}

} // namespace standin::client
