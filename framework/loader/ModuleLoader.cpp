/*
 * Takes a code module from raw bytes to loaded classes. The bytes are checked and unwrapped,
 * descrambled if they do not begin with the signature, and then kept in `module_` until the shared
 * context can take code. When either of the first two steps yields nothing, `rejectBytes` ends the
 * load. The static lookups read the class domain of that same context, the one modules are loaded
 * into.
 */
#include "framework/loader/ModuleLoader.h"

#include "BuildSettings.h"
#include "framework/CodeUnit.h"
#include "framework/loader/UiConfigAnalyzer.h"
#include "framework/ui/ComponentSetting.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/LoaderContext.h"

#include <cstdlib>

namespace framework {

namespace {

constexpr const char* moduleSignature = "CWS";
/// A wrapped file's length must be closer than this to the listed one.
constexpr qsizetype sizeTolerance = 3000;

const auto registration =
    rt::defineClass<ModuleLoader, DisplayLoader>(codeUnit, "com.fennick.loader.ModuleLoader")
        .constructor()
        .staticMethod("getDefinition", &ModuleLoader::getDefinition)
        .staticMethod("hasDefinition", &ModuleLoader::hasDefinition)
        .staticMethod("decry", &ModuleLoader::decry)
        .method("analyMd5", &ModuleLoader::analyMd5);

rt::Domain& moduleDomain(rt::Domain& game) {
    return game.singleton<DisplayLoaderStatics>().Context->classDomain();
}

} // namespace

rt::Ref<rt::Class> ModuleLoader::getDefinition(rt::Domain& game, const QString& classname) {
    return moduleDomain(game).getDefinition(classname);
}

bool ModuleLoader::hasDefinition(rt::Domain& game, const QString& classname) {
    return moduleDomain(game).hasDefinition(classname);
}

// The signature takes the place of the leading bytes, and the last block moves to the front. If
// the offset were 2 and the block 3, `xxDEFABC` would become the signature followed by `ABCDEF`.
std::optional<QByteArray> ModuleLoader::decry(const QByteArray& src) {
    // `last`, `sliced` and `chopped` need counts that lie within the array, which this bound
    // ensures.
    if (src.size() < build::SCRAMBLE_OFFSET + build::SCRAMBLE_BLOCK)
        return std::nullopt;
    return moduleSignature + src.last(build::SCRAMBLE_BLOCK) +
           src.sliced(build::SCRAMBLE_OFFSET).chopped(build::SCRAMBLE_BLOCK);
}

void ModuleLoader::loadFromBytes(const QByteArray& bytes, LoaderInfo& record) {
    // The record comes first, because `unwrap` reads the address from it.
    setInfo(&record);
    analyMd5(bytes);
}

void ModuleLoader::analyMd5(const QByteArray& content) {
    std::optional<QByteArray> payload = unwrap(content);
    // A module that already begins with the signature is loaded as it is.
    if (payload && !payload->startsWith(moduleSignature))
        payload = decry(*payload);
    if (!payload) {
        rejectBytes();
        return;
    }
    module_ = std::move(*payload);

    // The launcher allows code on the first frame that finds the context, and a near server can be quicker.
    const auto& context = singleton<DisplayLoaderStatics>().Context;
    if (context && !context->allowsCode)
        service<rt::Stage>().addEventListener(rt::Event::EXIT_FRAME, {this, &ModuleLoader::loadModule});
    else
        loadModule();
}

std::optional<QByteArray> ModuleLoader::unwrap(const QByteArray& content) const {
    const auto& settings = singleton<ComponentSetting>();
    const QString md5 = settings.getUrlMd5(info()->url);
    if (!settings.checkNeedAnalyzeMd5(md5))
        return content;
    if (!hasExpectedSize(content) || !ComponentSetting::compareMD5(content, md5))
        return std::nullopt;
    return content.mid(ComponentSetting::wrappedPayloadOffset);
}

// A file that is not listed, or a missing list, gives 0 and passes at any size. For a listed
// 50000, a length of 52999 passes and 53000 does not.
bool ModuleLoader::hasExpectedSize(const QByteArray& content) const {
    const rt::Ref<rt::Dictionary> sizes = UiConfigAnalyzer::data(domain());
    const int expected =
        sizes ? sizes->value(ComponentSetting::getMD5FileNameByFilePath(info()->url)).toInt() : 0;
    return expected == 0 || std::abs(content.size() - expected) < sizeTolerance;
}

void ModuleLoader::loadModule() {
    // Without this, the listener would call again on the next frame, when `module_` is already
    // empty.
    stopWaiting();
    if (const auto& context = singleton<DisplayLoaderStatics>().Context)
        loadInto(std::exchange(module_, {}), context);
    else
        complete();
}

void ModuleLoader::stopWaiting() {
    service<rt::Stage>().removeEventListener(rt::Event::EXIT_FRAME, {this, &ModuleLoader::loadModule});
}

void ModuleLoader::dispose() {
    // A module still waiting for its frame must not be loaded after disposal.
    stopWaiting();
    module_.clear();
    unloadContent();
    DisplayLoader::dispose();
}

} // namespace framework
