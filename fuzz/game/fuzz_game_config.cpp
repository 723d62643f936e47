// A config.xml as the loader movie reads it: its addresses made secure, the settings of the whole game and
// of its site taken from it, the site's key built, and its cache update rules applied to a cache that holds
// files when the checksum list comes in.

#include "framework/loader/LoaderSavingManager.h"
#include "framework/ui/ComponentSetting.h"
#include "fuzz/game/support/GameRig.h"
#include "gameloader/GameConfig.h"
#include "gameloader/MD5Installer.h"
#include "gameloader/utils/CrytoUtils.h"
#include "runtime/codec/Compression.h"

#include <tuple>

namespace {

constexpr const char* checksumList =
    R"(<r><version><Item name="a.swf" md5="0123"/></version><check><Item name="b.xml" md5="4567"/></check></r>)";

/// What the loader and the creation screens read of the game and of one site.
void readSettings(const rt::Ref<rt::Xml>& config) {
    for (const char* name :
         {"VERSION", "REQUEST_PATH", "TEMPLATE_PATH", "ResourcePath", "Backup_ResourcePath", "LANGUAGE"})
        std::ignore = gameloader::configValue(config, name);

    const auto nodes = config->descendants("NODE");
    if (nodes.empty())
        return;
    const rt::Ref<rt::Xml> site = gameloader::siteNodes(*config, nodes.front()->attribute("site")).front();
    for (const char* name : {"CLIENT_LOGIN_NAME", "SITE", "STEAMSITE"})
        std::ignore = gameloader::configValue(site, name);
    if (const auto switches = site->child("SWITCHS"))
        std::ignore = switches->attribute("FILTER_TRIM");
    if (const auto key = site->child("RSAKey")) {
        try {
            gameloader::CrytoUtils::generateRsaKey(key->attribute("PublicKeyModulus"),
                                                   key->attribute("publicExponent"));
        } catch (const rt::Error&) {
            // The loader stops with a clear error.
        }
    }
}

/// Stores files as an earlier run of the game would have, with and without their digests.
void fillCache(fuzz::GameRig& game) {
    auto& cache = game.singleton<framework::LoaderSavingManager>();
    cache.cacheFile(fuzz::GameRig::base + "a.swf", "movie", framework::ComponentSetting::unknownMd5);
    cache.cacheFile(fuzz::GameRig::base + "b.xml", "<b/>", "4567");
    cache.cacheFile(fuzz::GameRig::base + "c/d.png", "picture");
    cache.saveFilesToLocal();
    game.settle(500);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::GameRig game;
    rt::Ref<rt::Xml> config;
    try {
        const rt::Ref<rt::Xml> document = rt::Xml::parse(QString::fromUtf8(fuzz::bytesOf(data, size)));
        gameloader::configConvertToHTTPS(*document);
        config = document->descendant("config");
    } catch (const rt::Error&) {
        return 0;
    }
    if (!config)
        return 0;
    readSettings(config);

    fillCache(game);
    game.serve(framework::ComponentSetting::MD5_FILE_NAME, rt::zlibDeflate(checksumList));
    game.singleton<gameloader::MD5Installer>().setup(config);
    game.settle();
    return 0;
}
