#include "framework/loader/UiConfigAnalyzer.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

#include <pugixml.hpp>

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
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(xml.toString().toUtf8().constData());
    if (!parsed)
        throw rt::Error("TypeError", rt::errors::badArgument,
                        rt::format("The list of module sizes is malformed: {}", parsed.description()));

    const auto table = rt::Dictionary::create();
    for (const pugi::xpath_node& found : document.select_nodes("//Item")) {
        const pugi::xml_node item = found.node();
        table->insert(item.attribute("name").value(), rt::Value(item.attribute("size").value()).toInt());
    }
    singleton<ModuleSizes>().table = table;
    onAnalyzeComplete();
}

} // namespace framework
