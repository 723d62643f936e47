// The word-filter file, as the creation screens read it once the download queue has inflated it: names and
// chat lines are then checked and masked, among them lines that hold the file's own words.

#include "fuzz/game/support/GameRig.h"
#include "gameloader/manager/FilterWordManager.h"

namespace {

QStringList linesToCheck(const framework::FilterWordAnalyzer& filter) {
    QStringList lines{" An ordinary line, with [Team] and İ in it. ", filter.unableChar};
    lines << filter.nickNames.join(' ') << filter.words.join(" x ")
          << (filter.words + filter.nickNames).join("");
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::GameRig game;
    const auto analyzer = game.rig.make<framework::FilterWordAnalyzer>();
    analyzer->analyze(QString::fromUtf8(fuzz::bytesOf(data, size)));
    auto& filter = game.singleton<gameloader::FilterWordManager>();
    filter.setup(*analyzer);
    for (const bool trimAll : {false, true}) {
        filter.filterTrim = trimAll;
        for (const QString& line : linesToCheck(*analyzer)) {
            std::ignore = filter.filterWrod(line);
            std::ignore = filter.isGotForbiddenWords(line, "chat");
            std::ignore = filter.isGotForbiddenWords(line, "name");
            std::ignore = filter.containUnableChar(line);
        }
    }
    return 0;
}
