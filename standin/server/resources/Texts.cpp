/*
 * Holds the fixed texts and turns them into the bytes of the game's files. The language and
 * word-filter files are zlib streams, while the extra chat words go out as plain text. The name
 * check reads the same constants as the word-filter file, so a change to them reaches both.
 */
#include "standin/server/resources/Texts.h"

#include "standin/server/core/Bytes.h"

#include <QStringList>

#include <algorithm>

namespace standin {
namespace {

// Each character here counts by itself, with no separator, and '|' is one of them. In the word
// lists below '|' separates the words.
constexpr char FORBIDDEN_CHARACTERS[] = R"(<>[]{}|\/@#$%&*"')";
constexpr char FORBIDDEN_NAME_WORDS[] = "admin|moderator|system";
constexpr char FORBIDDEN_CHAT_WORDS[] = "idiot|stupid";
constexpr char EXTRA_CHAT_WORDS[] = "cheapgold|freegems";

constexpr char TRANSLATIONS[] = R"(# Character creation
noviceII.node.AddUserNameFrame.describt01:Choose a name for your character.
noviceII.node.AddUserNameFrame.describt02:Please type a name.
noviceII.node.AddUserNameFrame.describt03:That name is too short.
noviceII.node.AddUserNameFrame.describt04:That name is too long.
noviceII.node.AddUserNameFrame.describt05:That name holds a forbidden word or sign.
noviceII.node.AddUserNameFrame.describt09: Use 4 to 12 letters.

# Chat channels
dravik.manager.FilterWordManager.Current:Current
chatII.datas.getChatChannelName.consortiaChannel:Guild
chat.datas.getChatChannelName.TEAM:Team
chat.view.PrivateChatFrame.title:Private
chat.datas.getChatChannelName.SMALLBUGLE:Bugle
chat.datas.getChatChannelName.BIGBUGLE:Great bugle
dravik.manager.FilterWordManager.OutAreaBigBugle:Realm bugle

# News in the hosting page's title
manager.ExternalInterfaceManager.newsTitle:Quenfield
manager.ExternalInterfaceManager.newsContent1:You have a new message.
)";

} // namespace

QByteArray languageFile() {
    return zlibStream(TRANSLATIONS);
}

QByteArray wordFilterFile() {
    // Three lines in a fixed order: characters, words barred from names, words barred from chat.
    return zlibStream(
        QByteArrayList{FORBIDDEN_CHARACTERS, FORBIDDEN_NAME_WORDS, FORBIDDEN_CHAT_WORDS}.join('\n'));
}

QByteArray extraChatWordsFile() {
    return EXTRA_CHAT_WORDS;
}

bool isForbiddenName(const QString& name) {
    // Matches anywhere in the name and in any letter case, so "SysAdmin7" is refused for "admin".
    // The chat words are not consulted, and an empty name passes.
    const auto inName = [&](const auto& part) { return name.contains(part, Qt::CaseInsensitive); };
    return std::ranges::any_of(QString(FORBIDDEN_CHARACTERS), inName) ||
           std::ranges::any_of(QString(FORBIDDEN_NAME_WORDS).split('|'), inName);
}

} // namespace standin
