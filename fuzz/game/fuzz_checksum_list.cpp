// The checksum list, as the loader reads it once the download queue has inflated it: it fills the digest
// tables, and brings the file cache up to date after the configuration's update rules.

#include "framework/ui/ComponentSetting.h"
#include "fuzz/game/support/GameRig.h"
#include "gameloader/MD5Installer.h"
#include "runtime/codec/Compression.h"

namespace {

/// A rule that changes the cache, so that the files stored without a digest are given the list's.
constexpr const char* config = R"(<config><update><version from="0" to="1"/></update></config>)";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::GameRig game;
    game.serve(framework::ComponentSetting::MD5_FILE_NAME, rt::zlibDeflate(fuzz::bytesOf(data, size)));
    game.singleton<gameloader::MD5Installer>().setup(rt::Xml::parse(config));
    game.settle();
    return 0;
}
