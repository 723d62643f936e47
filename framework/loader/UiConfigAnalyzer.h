#pragma once

#include "framework/loader/DataAnalyzer.h"
#include "runtime/core/Dictionary.h"

namespace framework {

/// Reads the list of module sizes, against which wrapped code modules are checked.
class UiConfigAnalyzer : public DataAnalyzer {
public:
    using DataAnalyzer::DataAnalyzer;

    /// From file name to size in bytes, as this game last analysed it; empty before the first analysis.
    static rt::Ref<rt::Dictionary> data(rt::Domain& domain);

    /// Throws an Error, and keeps the previous table, when the text is not well-formed XML.
    void analyze(const rt::Value& xml) override;
};

} // namespace framework
