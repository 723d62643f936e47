/*
 * Reads key and value pairs line by line into the languages table, passing over comment lines, and
 * then reports completion.
 */
#include "framework/loader/LanguageAnalyzer.h"

#include "framework/CodeUnit.h"
#include "framework/utils/StringUtils.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration =
    rt::defineClass<LanguageAnalyzer, DataAnalyzer>(codeUnit, "com.fennick.loader.LanguageAnalyzer")
        .constructor<DataAnalyzer::Completion>()
        .field("languages", &LanguageAnalyzer::languages);
} // namespace

void LanguageAnalyzer::analyze(const rt::Value& data) {
    for (const QString& line : textOf(data).split('\n')) {
        if (!line.startsWith('#'))
            readLine(line);
    }
    onAnalyzeComplete();
}

void LanguageAnalyzer::readLine(QString line) {
    // The format takes only a line's first escaped carriage return as one.
    const QString escapedReturn = R"(\r)";
    if (const qsizetype index = line.indexOf(escapedReturn); index >= 0)
        line.replace(index, escapedReturn.size(), '\r');
    // Escaped line feeds are resolved after the text was split, so a value can span several lines.
    line.replace(R"(\n)", "\n");

    // The first colon ends the key and later ones belong to the value: "a:b:c##note" stores "b:c"
    // under "a". A line without a colon is skipped.
    const qsizetype colon = line.indexOf(':');
    if (colon >= 0)
        languages->insert(line.left(colon), StringUtils::trimRight(line.mid(colon + 1).section("##", 0, 0)));
}

} // namespace framework
