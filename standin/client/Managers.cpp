/*
 * Registers the client's shared objects with the runtime under the names that other code looks
 * them up by, and implements the settings, the paths and the trace. The settings flags live in
 * SharedManager alone, and SoundManager reads and writes the music flag there instead of keeping a
 * copy. SharedManager's load has to come before save, because the account id it sets is part of
 * every key that save writes.
 */
#include "standin/client/Managers.h"

#include "framework/ui/ComponentSetting.h"
#include "runtime/core/DefineClass.h"
#include "runtime/storage/LocalObjects.h"
#include "standin/client/CodeUnit.h"

namespace standin::client {
namespace {

constexpr const char* settingsObject = "orvik/files";
// Counted in entries, not in characters.
constexpr qsizetype longestTrace = 200;

/// Each is kept under its name followed by the account's id.
constexpr std::pair<const char*, bool SharedManager::*> savedFlags[] = {
    {"allowSceneEffect", &SharedManager::allowSceneEffect},
    {"allowAttactedEffect", &SharedManager::allowAttactedEffect},
    {"allowMusic", &SharedManager::allowMusic},
};

/// Plays nothing, and counts how often it is told to stop.
struct SoundManager final : rt::Object {
    int musicStops = 0;

    // Reads the flag of SharedManager, so a change made there shows here at once.
    bool allowMusic() const { return singleton<SharedManager>().allowMusic; }
    // Changes the flag in memory only. It outlasts the session once SharedManager::save has run.
    void setAllowMusic(bool allow) { singleton<SharedManager>().allowMusic = allow; }
    void stopMusic() { ++musicStops; }
};

struct BaseManager final : rt::Object {
    // Not tied to allowMusic: setting either of them leaves the other as it was.
    bool isMusicOn = true;
};

struct TempleteManager final : rt::Object {
    // Answers a dictionary that holds just the id asked for, whatever that id is, so a lookup
    // never comes back without a result.
    rt::Value getSkillTemplateInfoById(int id) const { return rt::Dictionary::create({{"templateId", id}}); }
};

const auto sharedClass = rt::defineClass<SharedManager>(codeUnit, "dravik.manager.SharedManager")
                             .singleton("instance")
                             .field("userId", &SharedManager::userId)
                             .field("allowSceneEffect", &SharedManager::allowSceneEffect)
                             .field("allowAttactedEffect", &SharedManager::allowAttactedEffect)
                             .field("allowMusic", &SharedManager::allowMusic)
                             .field("shadowEffect", &SharedManager::shadowEffect)
                             .field("hideOthers", &SharedManager::hideOthers)
                             .method("save", &SharedManager::save);

const auto soundClass = rt::defineClass<SoundManager>(codeUnit, "com.fennick.utils.SoundManager")
                            .singleton("instance")
                            .property("allowMusic", &SoundManager::allowMusic, &SoundManager::setAllowMusic)
                            .field("musicStops", &SoundManager::musicStops)
                            .method("stopMusic", &SoundManager::stopMusic);

const auto baseClass = rt::defineClass<BaseManager>(codeUnit, "dravik.manager.BaseManager")
                           .staticField("isMusicOn", &BaseManager::isMusicOn);

const auto busClass =
    rt::defineClass<NotificationManager, rt::EventDispatcher>(codeUnit, "dravik.manager.NotificationManager")
        .singleton("instance");

const auto eventClass =
    rt::defineClass<NotificationEvent, rt::Event>(codeUnit, "dravik.events.NotificationEvent")
        .constructor<QString, rt::Value>()
        .field("data", &NotificationEvent::data);

const auto dragClass =
    rt::defineClass<DragManager>(codeUnit, "dravik.manager.DragManager")
        .staticMethod("getInstance", [](rt::Domain& game) { return &game.singleton<DragManager>(); })
        .field("isDraging", &DragManager::isDraging);

// Builds a new dictionary at each read, so a changed RESOURCE_PATH shows at the next read, and
// writing into an answer does not alter later ones.
rt::Value pathInfo(rt::Domain& game) {
    return rt::Dictionary::create({{"ResourcePath", game.singleton<PathManager>().resourcePath()}});
}

const auto pathClass = rt::defineClass<PathManager>(codeUnit, "dravik.manager.PathManager")
                           .staticProperty("info", &pathInfo)
                           .staticMethod("getBattleMapPath", &PathManager::getBattleMapPath);

const auto templeteClass =
    rt::defineClass<TempleteManager>(codeUnit, "dravik.manager.TempleteManager")
        .singleton("instance")
        .method("getSkillTemplateInfoById", &TempleteManager::getSkillTemplateInfoById);

} // namespace

void SharedManager::load(int account) {
    // Set before the loop because the keys are built from it: for account 7 the music flag is
    // looked up under "allowMusic7".
    userId = account;
    const auto store = service<rt::LocalObjects>().open(settingsObject);
    for (const auto& [name, flag] : savedFlags) {
        // A flag that was never saved for this account keeps the value it has now. That is the
        // default at the first load, but the former account's value if load runs again for another
        // one.
        if (const rt::Value saved = store->data()->value(name + rt::toText(userId)); !saved.isNull())
            this->*flag = saved.toBool();
    }
}

void SharedManager::save() {
    const auto store = service<rt::LocalObjects>().open(settingsObject);
    // Goes through the same table as load, so a flag added to savedFlags is both saved and loaded
    // with no further code.
    for (const auto& [name, flag] : savedFlags)
        store->data()->insert(name + rt::toText(userId), this->*flag);
    // Comes after the loop, so that one flush covers all the flags.
    store->flush();
}

QString PathManager::resourcePath() const {
    return singleton<framework::ComponentSetting>().RESOURCE_PATH;
}

QString PathManager::getBattleMapPath(int mapResId) const {
    // Puts no slash after the resource path, which must therefore end in one: "res/" and 12 give
    // "res/sceneIma/battle/12.jpg".
    return rt::format("{}sceneIma/battle/{}.jpg", resourcePath(), mapResId);
}

void Trace::add(const QString& entry) {
    // Entries come in one at a time, so testing for equality is enough to hold the list at 200:
    // the 201st entry pushes out the first.
    if (entries_.size() == longestTrace)
        entries_.removeFirst();
    entries_ << entry;
}

} // namespace standin::client
