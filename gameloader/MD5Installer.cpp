#include "gameloader/MD5Installer.h"

#include "framework/loader/DisplayLoaderStatics.h"
#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/LoaderSavingManager.h"
#include "framework/ui/ComponentSetting.h"
#include "gameloader/Downloads.h"

namespace gameloader {

using framework::ComponentSetting;
using framework::LoaderInfo;
using framework::LoaderSavingManager;

namespace {

/// The name and digest of an item.
using ItemVisitor = std::function<void(std::span<const QString>)>;

/// Sections may nest, but an item inside several of them is still one item.
void visitItems(const rt::Xml& list, const QString& section, const ItemVisitor& visit) {
    for (const rt::Ref<rt::Xml>& element : list.descendantsOutside(section, section))
        element->visitDescendants("Item", {"name", "md5"}, visit);
}

} // namespace

void MD5Installer::setup(rt::Ref<rt::Xml> config, rt::Callback<void()> onComplete,
                         LoaderInfo::Progress onProgress) {
    if (state_ == State::Complete)
        return onComplete();

    config_ = std::move(config);
    onComplete_ = std::move(onComplete);
    onProgress_ = std::move(onProgress);
    if (std::exchange(state_, State::Loading) == State::Loading)
        return;
    singleton<framework::LoaderManagerII>().load(
        ComponentSetting::MD5_FILE_NAME, LoaderInfo::COMPRESS_TEXT_LOADER,
        framework::LoaderPriority::Priority_8, {this, &MD5Installer::onListLoaded},
        {.progress = {this, [this](LoaderInfo& download) { onProgress_(download); }},
         .urlArgs = loginFields(*this)});
}

void MD5Installer::sever() {
    onComplete_ = nullptr;
    onProgress_ = nullptr;
}

void MD5Installer::onListLoaded(LoaderInfo&, const rt::Value& text) {
    const rt::StackFrame frame("MD5Installer/onListLoaded");
    const bool hasCacheChanged = applyUpdateRules();
    fillTables(*rt::Xml::parse(text.toString()));
    if (hasCacheChanged)
        singleton<LoaderSavingManager>().updateVersionToMD5(*singleton<ComponentSetting>().md5Dic);

    state_ = State::Complete;
    config_ = nullptr;
    onProgress_ = nullptr;
    std::exchange(onComplete_, nullptr)();
}

bool MD5Installer::applyUpdateRules() const {
    bool hasChanged = false;
    // The rules of an inner update element are among those of the outer one, and count once.
    for (const rt::Ref<rt::Xml>& update : config_->descendantsOutside("update", "update"))
        hasChanged |= singleton<LoaderSavingManager>().parseUpdate(update);
    return hasChanged;
}

void MD5Installer::fillTables(const rt::Xml& list) const {
    auto& settings = singleton<ComponentSetting>();
    const QString root =
        singleton<framework::DisplayLoaderStatics>().isDebug ? QString() : settings.RESOURCE_PATH;
    const auto keyOf = [&root](const QString& name) {
        QString key = root + name;
        return key.replace('\\', '/');
    };
    visitItems(list, "version",
               [&](std::span<const QString> item) { settings.md5Dic->insert(keyOf(item[0]), item[1]); });
    visitItems(list, "check", [&](std::span<const QString> item) {
        const QString key = keyOf(item[0]);
        settings.md5Dic->insert(key, item[1]);
        settings.checkMD5->insert(key, item[1]);
        settings.MD5_OBJECT->items().emplace_back(item[1]);
    });
}

} // namespace gameloader
