/*
 * Publishes the file cache by name as a class of static members, while the state stays in a single
 * instance. The two functions here fetch that instance from the domain and forward to it, dropping
 * a flag that the members do not take. Everything else is bound to the members themselves.
 */
#include "framework/CodeUnit.h"
#include "framework/loader/LoaderSavingManager.h"
#include "runtime/core/DefineClass.h"

namespace framework {
namespace {

using Cache = LoaderSavingManager;

// By name, both take a flag that has no effect.
std::optional<QByteArray> loadCachedFile(rt::Domain& domain, const QString& path, bool /*cacheInMem*/,
                                         const QString& md5) {
    // An empty optional means that the cache has no matching copy, so the caller has to download
    // the file.
    return domain.singleton<Cache>().loadCachedFile(path, md5);
}

void cacheFile(rt::Domain& domain, const QString& path, const QByteArray& data, bool /*cacheInMem*/,
               const QString& md5) {
    // Returns nothing, even when the cache turns the file away because caching is off, the data is
    // empty or the key is already indexed.
    domain.singleton<Cache>().cacheFile(path, data, md5);
}

// The unqualified loadCachedFile and cacheFile below are the functions above, not the members,
// which lack the extra flag.
const auto registration =
    rt::defineClass<Cache, rt::EventDispatcher>(codeUnit, "com.fennick.loader.LoaderSavingManager")
        .constant("SO_OPEN", Cache::SO_OPEN)
        .constant("SO_SUCCESS", Cache::SO_SUCCESS)
        .constant("SO_FAILED", Cache::SO_FAILED)
        .singleton("eventDispatcher")
        .staticProperty("cacheAble", &Cache::cacheAble, &Cache::setCacheAble)
        .staticProperty("hasFileToSave", &Cache::hasFileToSave)
        .staticMethod("setup", &Cache::setup)
        .staticMethod("loadFilesInLocal", &Cache::loadFilesInLocal)
        .staticMethod("checkCloseShardObject", &Cache::checkCloseShardObject)
        .staticMethod("loadCachedFile", &loadCachedFile)
        .staticMethod("cacheFile", &cacheFile)
        .staticMethod("saveFilesToLocal", &Cache::saveFilesToLocal)
        .staticMethod("checkIsCached", &Cache::checkIsCached)
        .staticMethod("clearFiles", &Cache::clearFiles)
        .staticMethod("cleanTempSaveFile", &Cache::cleanTempSaveFile)
        .staticMethod("parseUpdate", &Cache::parseUpdate)
        .staticMethod("applyUpdate", &Cache::applyUpdate)
        .staticMethod("updateVersionToMD5", &Cache::updateVersionToMD5);

} // namespace
} // namespace framework
