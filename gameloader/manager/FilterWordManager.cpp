/*
 * Checks and masks text against word lists given to setup, the agent's extra words and the
 * translated names of chat channels. Both filterWrod and isGotForbiddenWords trim first and search
 * in lower case, but the former replaces what it finds with random symbols and the latter only
 * reports it. Before setup its own lists are empty, so just the agent's words and the channel tags
 * can have an effect.
 */
#include "gameloader/manager/FilterWordManager.h"

#include "framework/utils/StringUtils.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/manager/AgentFilterManager.h"
#include "gameloader/manager/LanguageMgr.h"
#include "runtime/codec/Charset.h"
#include "runtime/core/DefineClass.h"
#include "runtime/core/Random.h"

#include <algorithm>
#include <array>

namespace gameloader {

namespace {

using framework::StringUtils;

constexpr QStringView REPLACEWORD = u"~!@#$@#$%~!@#$@#%^&@~!@#$@##$%*~!@#$$@#%^&@~!@#$@#@#";
// Even a start of 13 leaves 39 of the 52 characters, so a word of up to 39 gets a filler of its
// own length.
constexpr int lastFillerStart = 13;

/// The language keys of the chat channels' names.
constexpr std::array CHANNEL_WORDS{
    "dravik.manager.FilterWordManager.Current",
    "chatII.datas.getChatChannelName.consortiaChannel",
    "chat.datas.getChatChannelName.TEAM",
    "chat.view.PrivateChatFrame.title",
    "chat.datas.getChatChannelName.SMALLBUGLE",
    "chat.datas.getChatChannelName.BIGBUGLE",
    "dravik.manager.FilterWordManager.OutAreaBigBugle",
};

// Static callers may leave the level out, which then means "chat".
bool hasForbiddenWords(rt::Domain& game, const QString& str, const std::optional<QString>& level) {
    return game.singleton<FilterWordManager>().isGotForbiddenWords(str, level.value_or("chat"));
}

const auto registration = rt::defineClass<FilterWordManager>(codeUnit, "manager.FilterWordManager")
                              .staticField("filterTrim", &FilterWordManager::filterTrim)
                              .staticProperty("hasSetup", &FilterWordManager::hasSetup)
                              .staticMethod("setup", &FilterWordManager::setup)
                              .staticMethod("filterWrod", &FilterWordManager::filterWrod)
                              .staticMethod("isGotForbiddenWords", &hasForbiddenWords)
                              .staticMethod("containUnableChar", &FilterWordManager::containUnableChar)
                              .staticMethod("containSpecificChar", &FilterWordManager::containSpecificChar)
                              .staticMethod("IsNullorEmpty", &FilterWordManager::IsNullorEmpty);

// An empty word occurs in every text, so one left in a list would make every text count as
// forbidden.
QStringList withoutEmpty(QStringList words) {
    words.removeAll(QString());
    return words;
}

} // namespace

void FilterWordManager::setup(const framework::FilterWordAnalyzer& analyzer) {
    nickAddWords_ = withoutEmpty(analyzer.nickNames);
    words_ = withoutEmpty(analyzer.words);
    unableChar_ = analyzer.unableChar;
    hasSetup_ = true;
}

QString FilterWordManager::filterWrod(const QString& s) const {
    QString text = trimmed(s);
    bool isMasked = maskChannelTags(text);
    // The operator |= runs each step even when something is already masked; a short-circuiting ||
    // would skip the remaining lists.
    isMasked |= maskWords(text, chatWords());
    isMasked |= maskWords(text, nickAddWords_);
    // The trimmed copy is dropped when nothing was masked, so the caller's spacing survives.
    return isMasked ? text : s;
}

bool FilterWordManager::isGotForbiddenWords(const QString& str, const QString& level) const {
    // The words are compared as they stand with lower-case text, so the lists need to hold
    // lower-case entries.
    const QString text = trimmed(rt::toLowerKeepingPositions(str));
    const auto occurs = [&](const QString& word) { return text.contains(word); };
    if (level == "chat")
        return std::ranges::any_of(chatWords(), occurs);
    // A level other than "chat" and "name" finds nothing and gives false.
    return level == "name" && std::ranges::any_of(nickAddWords_, occurs);
}

bool FilterWordManager::containSpecificChar(const QString& checkStr, const QString& specificStr) {
    return std::ranges::any_of(checkStr, [&](QChar character) { return specificStr.contains(character); });
}

bool FilterWordManager::IsNullorEmpty(const QString& str) {
    return StringUtils::trim(str).isEmpty();
}

QString FilterWordManager::trimmed(const QString& text) const {
    return filterTrim ? StringUtils::trimAll(text) : StringUtils::trim(text);
}

QString FilterWordManager::filler(qsizetype length) const {
    const int start = rt::roundToInt(lastFillerStart * service<rt::Random>().next());
    return REPLACEWORD.mid(start, length).toString();
}

QStringList FilterWordManager::chatWords() const {
    // Joined anew at each call, so agent words that are set up later count at once. Empty entries
    // go here because AgentFilterManager keeps them.
    return words_ + withoutEmpty(singleton<AgentFilterManager>().agentFilter());
}

bool FilterWordManager::maskWords(QString& text, const QStringList& words) const {
    // Words are found in this lower-case copy and replaced at the same index in the original, so
    // lowering must not shift positions and both texts must change by the same length.
    QString lower = rt::toLowerKeepingPositions(text);
    bool isMasked = false;
    for (const QString& word : words) {
        // A new occurrence can only overlap the filler just put in, as none began before it: looking again
        // from there finds the same one as from the start, and keeps a long text of many matches linear.
        for (qsizetype at = lower.indexOf(word); at >= 0;
             at = lower.indexOf(word, std::max<qsizetype>(0, at - word.size() + 1))) {
            // The fillers of a long word may differ in length, which would put the two texts out of step.
            const QString forLower = filler(word.size());
            const QString forText = filler(word.size());
            // For a word of 45 characters, starts at 10 and 13 give fillers of 42 and 39, so both
            // are cut to 39.
            const qsizetype length = std::min(forLower.size(), forText.size());
            lower.replace(at, word.size(), forLower.first(length));
            text.replace(at, word.size(), forText.first(length));
            isMasked = true;
        }
    }
    return isMasked;
}

bool FilterWordManager::maskChannelTags(QString& text) const {
    bool isMasked = false;
    for (const char* key : CHANNEL_WORDS) {
        const QString word = singleton<LanguageMgr>().GetTranslation(key);
        const qsizetype at = word.isEmpty() ? -1 : text.indexOf(word);
        // An index above 0 leaves room for the opening bracket. In "[Team] hi" the word "Team" is
        // at 1, and the text from 0 on starts with "[Team]", so the name is masked and the
        // brackets stay. The bare word without brackets is left alone.
        if (at > 0 && text.sliced(at - 1).startsWith('[' + word + ']')) {
            text.replace(at, word.size(), filler(word.size()));
            isMasked = true;
        }
    }
    return isMasked;
}

} // namespace gameloader
