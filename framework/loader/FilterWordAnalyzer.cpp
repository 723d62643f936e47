/*
 * Splits the lower-cased text into its lines, fills one public field from each of the first three
 * and then reports completion.
 */
#include "framework/loader/FilterWordAnalyzer.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

#include <QLocale>

namespace framework {

namespace {
const auto registration =
    rt::defineClass<FilterWordAnalyzer, DataAnalyzer>(codeUnit, "com.fennick.loader.FilterWordAnalyzer")
        .constructor<DataAnalyzer::Completion>()
        .field("unableChar", &FilterWordAnalyzer::unableChar)
        .field("nickNames", &FilterWordAnalyzer::nickNames)
        .field("words", &FilterWordAnalyzer::words);
} // namespace

void FilterWordAnalyzer::analyze(const rt::Value& data) {
    const QStringList lines = QLocale().toLower(textOf(data)).split('\n');
    const auto itemsOfLine = [&](int index) {
        // A missing line gives an empty list, but an empty line gives one empty item:
        // "ab\nFoo|Bar" leaves words empty, and a further "\n" gives it one item.
        return index < lines.size() ? lines[index].split('|') : QStringList();
    };
    // Splitting yields at least one line, even for an empty text.
    unableChar = lines.front();
    nickNames = itemsOfLine(1);
    words = itemsOfLine(2);
    onAnalyzeComplete();
}

} // namespace framework
