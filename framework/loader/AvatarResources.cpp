/*
 * Loads movies into one shared class domain and tells the followers of each load how it ended. A
 * load is recorded by its address, followers are added to that record, and ending the load takes
 * the record out before the movie is unloaded and the followers are called.
 */
#include "framework/loader/AvatarResources.h"

#include "framework/utils/StringUtils.h"
#include "runtime/core/ErrorEvent.h"
#include "runtime/movie/Loader.h"
#include "runtime/movie/LoaderContext.h"

namespace framework {

namespace {

/// Every avatar defines a class of this name in its package.
constexpr const char* probeClass = "S_0_0";

} // namespace

QString AvatarResources::getPackageName(const QString& url) {
    // Lower case makes "/Role/101.bswf" and "/role/101.bswf" name the same package.
    const QString address = url.toLower();
    return rt::format("asset.{}_{}.", StringUtils::substrLastFolder(address),
                      StringUtils::substrBswfName(address));
}

const rt::Ref<rt::LoaderContext>& AvatarResources::loaderContext() {
    // A null context, at first use or after a clear, is replaced by one with a fresh child domain.
    if (!context_)
        context_ = make<rt::LoaderContext>(domain().createChild());
    return context_;
}

void AvatarResources::setLoaderContext(const rt::Ref<rt::LoaderContext>& context) {
    context_ = context;
}

bool AvatarResources::hasDomainResource(const QString& url) {
    return loaderContext()->classDomain().hasDefinition(getPackageName(url) + probeClass);
}

void AvatarResources::clearDomainResource() {
    // Before anybody is told, so that what they load next goes into the new domain.
    context_ = nullptr;
    // The list is emptied before the first follower runs, so a load started by a follower goes
    // into the new list and is not abandoned with the old ones.
    for (const MovieLoad& load : std::exchange(loaderList_, {}))
        end(load, Outcome::Abandoned);
}

void AvatarResources::load(const QString& url, const QByteArray& movie) {
    const auto loader = make<rt::Loader>();
    const auto endOn = [&](const char* type, Outcome outcome) {
        loader->contentLoaderInfo()->addEventListener(type,
                                                      {this, [this, url, outcome] { end(url, outcome); }});
    };
    endOn(rt::Event::COMPLETE, Outcome::Loaded);
    endOn(rt::IOErrorEvent::IO_ERROR, Outcome::Failed);
    loaderContext()->allowsCode = true;
    loader->loadBytes(movie, loaderContext());
    loaderList_.insert(url, {loader});
}

// Call this only while the address is loading: the subscript would otherwise create a record that
// has no loader.
void AvatarResources::follow(const QString& url, Follower follower) {
    loaderList_[url].followers.push_back(std::move(follower));
}

// An address that has already ended is ignored. The record is taken out before the followers run,
// so one of them may start the same address again.
void AvatarResources::end(const QString& url, Outcome outcome) {
    if (isLoading(url))
        end(loaderList_.take(url), outcome);
}

void AvatarResources::end(const MovieLoad& load, Outcome outcome) {
    load.loader->unloadAndStop();
    for (const Follower& follower : load.followers)
        follower(outcome);
}

// Drops the records without calling a follower, unlike clearDomainResource.
void AvatarResources::sever() {
    loaderList_.clear();
}

} // namespace framework
