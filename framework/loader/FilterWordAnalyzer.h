#pragma once

#include "framework/loader/DataAnalyzer.h"

#include <QStringList>

namespace framework {

/// Reads the word-filter file: three lines, lower-cased, the last two split at "|" with empty items kept.
class FilterWordAnalyzer : public DataAnalyzer {
public:
    using DataAnalyzer::DataAnalyzer;

    void analyze(const rt::Value& data) override;

    /// The characters forbidden in names.
    QString unableChar;
    /// The words forbidden in names.
    QStringList nickNames;
    /// The words forbidden in chat.
    QStringList words;
};

} // namespace framework
