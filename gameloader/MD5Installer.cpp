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

/// Sections may nest, but an item inside several of them is still one item.
std::vector<rt::Ref<rt::Xml>> itemsOf(const rt::Xml& list, const QString& section) {
    std::vector<rt::Ref<rt::Xml>> items;
    for (const rt::Ref<rt::Xml>& element : list.descendantsOutside(section, section))
        std::ranges::move(element->descendants("Item"), std::back_inserter(items));
    return items;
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
    for (const rt::Ref<rt::Xml>& item : itemsOf(list, "version"))
        settings.md5Dic->insert(keyOf(*item), item->attribute("md5"));
    for (const rt::Ref<rt::Xml>& item : itemsOf(list, "check")) {
        const QString key = keyOf(*item);
        const QString md5 = item->attribute("md5");
        settings.md5Dic->insert(key, md5);
        settings.checkMD5->insert(key, md5);
        settings.MD5_OBJECT->items().emplace_back(md5);
    }
}

QString MD5Installer::keyOf(const rt::Xml& item) const {
    const bool isDebug = singleton<framework::DisplayLoaderStatics>().isDebug;
    QString key =
        (isDebug ? QString() : singleton<ComponentSetting>().RESOURCE_PATH) + item.attribute("name");
    return key.replace('\\', '/');
}

} // namespace gameloader
