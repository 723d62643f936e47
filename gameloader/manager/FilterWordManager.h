#pragma once

#include "framework/loader/FilterWordAnalyzer.h"

namespace gameloader {

/// Keeps forbidden characters, forbidden words and faked channel tags out of names and chat. A singleton.
class FilterWordManager final : public rt::Object {
public:
    /// Makes trimming remove the blanks inside a text too, so that they cannot hide a word.
    bool filterTrim = false;

    bool hasSetup() const { return hasSetup_; }
    void setup(const framework::FilterWordAnalyzer& analyzer);

    /// The text trimmed and masked; the text itself when there is nothing to mask.
    QString filterWrod(const QString& s) const;
    /// `level` is "chat" or "name".
    bool isGotForbiddenWords(const QString& str, const QString& level = "chat") const;
    bool containUnableChar(const QString& s) const { return containSpecificChar(s, unableChar_); }

    static bool containSpecificChar(const QString& checkStr, const QString& specificStr);
    static bool IsNullorEmpty(const QString& str);

private:
    QString trimmed(const QString& text) const;
    QString filler(qsizetype length) const;
    QStringList chatWords() const;
    /// Both answer whether they masked anything.
    bool maskWords(QString& text, const QStringList& words) const;
    bool maskChannelTags(QString& text) const;

    QString unableChar_;
    QStringList nickAddWords_;
    QStringList words_;
    bool hasSetup_ = false;
};

} // namespace gameloader
