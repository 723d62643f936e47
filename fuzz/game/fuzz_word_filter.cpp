// The word-filter file, as the creation screens read it once the download queue has inflated it, and the same
// bytes as the second list of chat words, which comes in a file of its own: names and chat lines are then
// checked and masked, among them lines that hold the files' own words.

#include "fuzz/game/support/GameRig.h"
#include "gameloader/manager/AgentFilterManager.h"
#include "gameloader/manager/FilterWordManager.h"

namespace {

QStringList linesToCheck(const framework::FilterWordAnalyzer& filter, const QStringList& agentWords) {
    QStringList lines{" An ordinary line, with [Team] and İ in it. ", filter.unableChar};
    lines << filter.nickNames.join(' ') << filter.words.join(" x ")
          << (filter.words + filter.nickNames).join("") << agentWords.join(' ');
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::GameRig game;
    const auto analyzer = game.rig.make<framework::FilterWordAnalyzer>();
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    analyzer->analyze(text);
    auto& agentFilter = game.singleton<gameloader::AgentFilterManager>();
    agentFilter.setup(text);
    auto& filter = game.singleton<gameloader::FilterWordManager>();
    filter.setup(*analyzer);
    for (const bool trimAll : {false, true}) {
        filter.filterTrim = trimAll;
        for (const QString& line : linesToCheck(*analyzer, agentFilter.agentFilter())) {
            std::ignore = filter.filterWrod(line);
            std::ignore = filter.isGotForbiddenWords(line, "chat");
            std::ignore = filter.isGotForbiddenWords(line, "name");
            std::ignore = filter.containUnableChar(line);
        }
    }
    return 0;
}
