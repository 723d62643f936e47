#pragma once

#include <QByteArray>
#include <QString>

namespace standin {

/// The folder below "ui/" that the configuration names.
inline constexpr char LANGUAGE[] = "en_us";

/// "language.txt", as it is served.
QByteArray languageFile();
/// "zip_dirty.txt", as it is served.
QByteArray wordFilterFile();
/// "proxy_dirty.txt", as it is served.
QByteArray extraChatWordsFile();

/// Whether the word-filter file forbids the name.
bool isForbiddenName(const QString& name);

} // namespace standin
