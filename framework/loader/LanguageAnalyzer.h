#pragma once

#include "framework/loader/DataAnalyzer.h"
#include "runtime/core/Dictionary.h"

namespace framework {

/// Reads the language file: lines of "key:value", with "#" before a comment line and "##" before a comment
/// tail.
class LanguageAnalyzer : public DataAnalyzer {
public:
    using DataAnalyzer::DataAnalyzer;

    /// Adds to the entries that are already there.
    void analyze(const rt::Value& data) override;

    rt::Ref<rt::Dictionary> languages = rt::Dictionary::create();

private:
    void readLine(QString line);
};

} // namespace framework
