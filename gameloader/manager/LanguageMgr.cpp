/*
 * Looks up the game's texts by id and fills their numbered placeholders. The lookup reads the
 * dictionary that `setup` took from a language analyzer; until then it yields an empty text.
 * Registered code gets the lookup as a function value, which gathers loose trailing arguments into
 * the single list that the method takes.
 */
#include "gameloader/manager/LanguageMgr.h"

#include "gameloader/CodeUnit.h"
#include "runtime/core/DefineClass.h"

#include <QRegularExpression>

namespace gameloader {

namespace {

/// By name, the values for the placeholders are any number of trailing arguments.
rt::Ref<rt::Function> translator(rt::Domain& game) {
    // The function holds the manager weakly, so a kept copy of it does not keep the singleton
    // alive.
    return rt::Function::create(
        [manager = rt::Weak(&game.singleton<LanguageMgr>())](const rt::Arguments& arguments) {
            if (arguments.empty())
                return QString();
            return manager->GetTranslation(arguments.front().toString(),
                                           {arguments.begin() + 1, arguments.end()});
        });
}

const auto registration = rt::defineClass<LanguageMgr>(codeUnit, "manager.LanguageMgr")
                              .staticProperty("hasSetup", &LanguageMgr::hasSetup)
                              .staticProperty("GetTranslation", &translator)
                              .staticMethod("setup", &LanguageMgr::setup);

} // namespace

QString LanguageMgr::GetTranslation(const QString& translationId, const rt::Arguments& args) const {
    const QString text = languages_ ? languages_->value(translationId).toString() : QString();
    if (args.empty())
        return text;

    static const QRegularExpression placeholder(R"(\{([0-9]+)\})");
    QString filled;
    qsizetype copied = 0;
    // The matches are sought in the unfilled text, so an argument that itself contains "{0}" goes
    // in as it stands.
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        // Compared as a double before the conversion, so that an index too large for an integer
        // still counts as missing. With two arguments, "{1}" takes the second and "{2}" becomes
        // "{}".
        const double number = rt::toNumber(match.capturedView(1));
        filled += text.sliced(copied, match.capturedStart() - copied);
        filled += number < static_cast<double>(args.size()) ? args[rt::toUint(number)].toString() : "{}";
        copied = match.capturedEnd();
    }
    return filled + text.sliced(copied);
}

} // namespace gameloader
