/*
 * Serves a record by parsing its file, storing the header and starting the movie, or by joining a
 * load of the same address that is already running. Several loaders can thus wait for one movie.
 * Its outcome arrives in onMovieEnded, while disposing of a waiting loader abandons the movie for
 * all who follow it.
 */
#include "framework/loader/DomainResourceLoad.h"

#include "framework/CodeUnit.h"
#include "framework/loader/AvatarFile.h"
#include "framework/loader/LoaderHeaderList.h"
#include "framework/loader/LoaderManagerII.h"
#include "framework/ui/ComponentSetting.h"
#include "runtime/core/DefineClass.h"
#include "runtime/movie/LoaderContext.h"

namespace framework {

namespace {

const auto registration =
    rt::defineClass<DomainResourceLoad, rt::EventDispatcher>(codeUnit,
                                                             "com.fennick.loader.DomainResourceLoad")
        .constructor()
        .constant("B_SWF", DomainResourceLoad::B_SWF)
        .staticProperty("loaderContext", &AvatarResources::loaderContext, &AvatarResources::setLoaderContext)
        .staticMethod("hasDomainResource", &AvatarResources::hasDomainResource)
        .staticMethod("getPackageName", &AvatarResources::getPackageName)
        .staticMethod("clearDomainResource", &AvatarResources::clearDomainResource)
        .property("info", &DomainResourceLoad::info, &DomainResourceLoad::setInfo)
        .method("loadFromBytes", &DomainResourceLoad::loadFromBytes)
        .method("dispose", &DomainResourceLoad::dispose);

} // namespace

void DomainResourceLoad::loadFromBytes(const QByteArray& data, LoaderInfo& record) {
    setInfo(&record);
    auto& resources = singleton<AvatarResources>();
    // The bytes are parsed only if the address isn't loading yet. A file that can't be parsed or
    // holds no movie is rejected.
    if (!resources.isLoading(record.url) && !startMovie(data)) {
        rejectBytes();
        return;
    }
    followed_ = record.url;
    resources.follow(record.url, {this, &DomainResourceLoad::onMovieEnded});
}

bool DomainResourceLoad::startMovie(const QByteArray& data) {
    const std::optional<AvatarFile> file = AvatarFile::parse(data);
    if (!file)
        return false;
    // Stored before the movie starts, so the header is there by the time anybody hears of the
    // completion.
    singleton<LoaderHeaderList>().avatarShowNamePos->insert(info()->url, file->header);
    if (file->movie.isEmpty())
        return false;
    singleton<AvatarResources>().load(info()->url, file->movie);
    return true;
}

void DomainResourceLoad::onMovieEnded(AvatarResources::Outcome outcome) {
    // Cleared before completing, because a listener may dispose of this loader, which must not
    // abandon a newer load of the same address. An outcome that comes after dispose finds nothing
    // here and is ignored.
    const std::optional<QString> url = std::exchange(followed_, std::nullopt);
    if (!url)
        return;
    // An abandoned load completes without marking the address, so it can be requested again. A
    // failed one is entered in notExist, and LoaderManagerII then answers null without a download
    // until the address is forgotten.
    if (outcome != AvatarResources::Outcome::Failed) {
        complete();
        return;
    }
    singleton<LoaderManagerII>().notExist->insert(ComponentSetting::getMD5FilePathByUrl(*url), true);
    rejectBytes();
}

void DomainResourceLoad::dispose() {
    // Abandoning calls this loader's own follower too, which does nothing because the address is
    // already cleared.
    if (const std::optional<QString> url = std::exchange(followed_, std::nullopt))
        singleton<AvatarResources>().abandon(*url);
    ContentLoader::dispose();
}

} // namespace framework
