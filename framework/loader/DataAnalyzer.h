#pragma once

#include "runtime/core/Callback.h"

namespace framework {

/// Turns the text of a downloaded file into tables and then calls back.
class DataAnalyzer : public rt::Object {
public:
    using Completion = rt::Callback<void(DataAnalyzer&)>;

    explicit DataAnalyzer(Completion onCompleteCall = {}) : onCompleteCall_(std::move(onCompleteCall)) {}

    /// Completes before it returns. The base class does nothing at all.
    virtual void analyze(const rt::Value& /*data*/) {}

    /// Free for the analyzer's user.
    QString message;
    rt::Callback<void()> analyzeCompleteCall;
    rt::Callback<void()> analyzeErrorCall;

protected:
    /// Anything but a text counts as the empty text.
    static QString textOf(const rt::Value& data) { return data.isText() ? data.toString() : ""; }

    virtual void onAnalyzeComplete();
    virtual void onAnalyzeError();

    void sever() override;

private:
    Completion onCompleteCall_;
};

} // namespace framework
