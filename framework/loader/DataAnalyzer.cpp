/*
 * Supplies the closing steps that analyzers share: a subclass fills its tables and then calls
 * onAnalyzeComplete, which runs the constructor's callback and after it the public one.
 */
#include "framework/loader/DataAnalyzer.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration = rt::defineClass<DataAnalyzer>(codeUnit, "com.fennick.loader.DataAnalyzer")
                              .constructor<DataAnalyzer::Completion>()
                              .field("message", &DataAnalyzer::message)
                              .field("analyzeCompleteCall", &DataAnalyzer::analyzeCompleteCall)
                              .field("analyzeErrorCall", &DataAnalyzer::analyzeErrorCall)
                              .method("analyze", &DataAnalyzer::analyze);
} // namespace

void DataAnalyzer::onAnalyzeComplete() {
    // The first callback may drop its owner's reference to this analyzer.
    const rt::Ref<DataAnalyzer> keepAlive = this;
    onCompleteCall_(*this);
    // Read only now, so the first callback can still set or replace this one.
    analyzeCompleteCall();
}

void DataAnalyzer::onAnalyzeError() {
    analyzeErrorCall();
}

// Releases whatever the callbacks hold, which may be the very owner that holds this analyzer.
void DataAnalyzer::sever() {
    onCompleteCall_ = {};
    analyzeCompleteCall = {};
    analyzeErrorCall = {};
}

} // namespace framework
