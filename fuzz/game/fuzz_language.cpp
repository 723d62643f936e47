// The language table, as the creation screens read it once the download queue has inflated it: every key is
// then translated, with and without values for its placeholders.

#include "fuzz/game/support/GameRig.h"
#include "gameloader/manager/LanguageMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::GameRig game;
    const auto analyzer = game.rig.make<framework::LanguageAnalyzer>();
    analyzer->analyze(QString::fromUtf8(fuzz::bytesOf(data, size)));
    auto& language = game.singleton<gameloader::LanguageMgr>();
    language.setup(*analyzer);
    for (const QString& key : analyzer->languages->keys()) {
        std::ignore = language.GetTranslation(key);
        std::ignore = language.GetTranslation(key, {"one", 2, "{0}"});
    }
    return 0;
}
