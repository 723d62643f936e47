/*
 * Turns the `Item` elements of an XML text into a table from name to size, and keeps it in one
 * object per domain, where ModuleLoader's size check finds it through `data`.
 */
#include "framework/loader/UiConfigAnalyzer.h"

#include "framework/CodeUnit.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {

const auto registration =
    rt::defineClass<UiConfigAnalyzer, DataAnalyzer>(codeUnit, "com.fennick.loader.UiConfigAnalyzer")
        .constructor<DataAnalyzer::Completion>()
        .staticProperty("data", &UiConfigAnalyzer::data);

struct ModuleSizes final : rt::Object {
    rt::Ref<rt::Dictionary> table;
};

} // namespace

rt::Ref<rt::Dictionary> UiConfigAnalyzer::data(rt::Domain& domain) {
    return domain.singleton<ModuleSizes>().table;
}

void UiConfigAnalyzer::analyze(const rt::Value& xml) {
    const auto table = rt::Dictionary::create();
    for (const auto& item : rt::Xml::parse(xml.toString())->descendants("Item"))
        table->insert(item->attribute("name"), rt::Value(item->attribute("size")).toInt());
    // Stored before completion is announced, so whoever is told can already read the new sizes.
    singleton<ModuleSizes>().table = table;
    onAnalyzeComplete();
}

} // namespace framework
