/*
 * Builds the file lists and request fields that the loader's downloads share, all from the
 * settings singleton, so the configuration must have been copied there first.
 */
#include "gameloader/Downloads.h"

#include "framework/loader/DisplayLoaderStatics.h"
#include "framework/ui/ComponentSetting.h"
#include "gameloader/RegisterLuncher.h"

namespace gameloader {

using framework::LoaderInfo;

// The number is drawn once for each configuration read, so all files fetched by one login carry
// the same value.
rt::FormFields loginFields(const rt::Object& caller) {
    return {{"rnd", caller.singleton<framework::ComponentSetting>().LOGIN_RND}};
}

std::vector<GameFile> creationFiles(const rt::Object& caller) {
    const auto& settings = caller.singleton<framework::ComponentSetting>();
    // The debug flag changes only the language table's type: plain text when set, compressed when
    // not.
    const bool isDebug = caller.singleton<framework::DisplayLoaderStatics>().isDebug;
    return {{settings.getUISourcePath(RegisterLuncher::UIMODULE_NAME), LoaderInfo::MODULE_LOADER},
            {settings.ZhanPath(), LoaderInfo::COMPRESS_TEXT_LOADER},
            {settings.AgentZhanPath(), LoaderInfo::TEXT_LOADER},
            {settings.LanguagePath(), isDebug ? LoaderInfo::TEXT_LOADER : LoaderInfo::COMPRESS_TEXT_LOADER}};
}

std::optional<rt::FormFields> fieldsFor(const rt::Object& caller, const GameFile& file) {
    const bool isText = file.type == LoaderInfo::COMPRESS_TEXT_LOADER || file.type == LoaderInfo::TEXT_LOADER;
    return isText ? std::optional(loginFields(caller)) : std::nullopt;
}

} // namespace gameloader
