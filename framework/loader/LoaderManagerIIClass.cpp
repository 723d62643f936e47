/*
 * Registers the download queue with the runtime under its public names. Calls by name reach the
 * members directly, except load, whose flat argument list is first packed into LoadOptions by the
 * function here.
 */
#include "framework/CodeUnit.h"
#include "framework/loader/LoaderManagerII.h"
#include "runtime/core/DefineClass.h"
#include "runtime/net/FormFieldsConvert.h"

namespace framework {
namespace {

/// By name, the options are trailing arguments.
void load(LoaderManagerII& queue, const QString& url, int type, int priority, LoaderInfo::Completion complete,
          LoaderInfo::Progress progress, LoaderInfo::Completion errorFun, const rt::Value& args,
          std::optional<rt::FormFields> urlArgs, const std::optional<QString>& method, bool removeLoaded) {
    // The braces fill LoadOptions by position, so their order must follow the order of its fields.
    // A caller that gives no method gets GET.
    queue.load(url, type, priority, std::move(complete),
               {std::move(progress), std::move(errorFun), args, std::move(urlArgs), method.value_or("GET"),
                removeLoaded});
}

// Kept only for its initializer, which does the registering.
const auto registration =
    rt::defineClass<LoaderManagerII>(codeUnit, "com.fennick.loader.LoaderManagerII")
        .singleton("instance")
        .field("notExist", &LoaderManagerII::notExist)
        .method("load", &load)
        .method("isLoaded", &LoaderManagerII::isLoaded)
        .method("hasPrority", &LoaderManagerII::hasPrority)
        .method("removeCanClearList", &LoaderManagerII::removeCanClearList)
        .method("clearLoaderInfoBypriority", &LoaderManagerII::clearLoaderInfoBypriority)
        .method("clearLoaderInfoByCompleteFunction", &LoaderManagerII::clearLoaderInfoByCompleteFunction);

} // namespace
} // namespace framework
