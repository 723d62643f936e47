/*
 * Takes load requests, answers what it can from its own marks and the file cache, and queues the
 * rest for a fixed set of fetchers. A finished fetch is cached, delivered to its record and to
 * waiting duplicates, and followed by the next one. Content goes to the callback directly or by
 * way of a ContentLoader that converts it first. Callbacks run in the middle of these steps and
 * may call back into the manager, so records leave the queue before their callbacks run.
 */
#include "framework/loader/LoaderManagerII.h"

#include "framework/loader/AvatarResources.h"
#include "framework/loader/DomainResourceLoad.h"
#include "framework/loader/LoaderSavingManager.h"
#include "framework/loader/ModuleLoader.h"
#include "framework/loaderii/BaseLoaderII.h"
#include "framework/loaderii/LoaderEventII.h"
#include "framework/ui/ComponentSetting.h"
#include "runtime/codec/Compression.h"
#include "runtime/core/Domain.h"
#include "runtime/core/Function.h"
#include "runtime/core/Random.h"

#include <algorithm>

namespace framework {

namespace {

/// The game's largest text, the checksum list of some hundred thousand files, inflates to some 8 MB. A text
/// that would grow far beyond it is no list of this game's, and reading it would hold the start for seconds.
constexpr qsizetype MAX_TEXT_SIZE = 16 * 1024 * 1024;

/// A function that was handed in by name is wrapped anew each time, so its wrappers are never equal.
bool isSameFunction(const LoaderInfo::Completion& one, const LoaderInfo::Completion& other) {
    // Methods of one ordinary object share a receiver too, so an equal receiver counts only when
    // it is itself a function.
    return one == other || (one.receiver() == other.receiver() && one.receiver().as<rt::Function>());
}

bool isImmediate(const rt::Ref<LoaderInfo>& info) {
    return LoaderPriority::isImidiatyLoader(*info);
}

} // namespace

void LoaderManagerII::construct() {
    for (auto& fetcher : fetchers_) {
        fetcher = make<BaseLoaderII>();
        fetcher->addEventListener(LoaderEventII::PROGRESS, {this, &LoaderManagerII::onFetchProgress});
        fetcher->addEventListener(LoaderEventII::COMPLETE, {this, &LoaderManagerII::onFetchComplete});
    }
}

// Drops the waiting records and the running conversions without calling anybody back.
void LoaderManagerII::sever() {
    waiting_ = {};
    converting_.clear();
}

void LoaderManagerII::load(const QString& url, int type, int priority, LoaderInfo::Completion complete,
                           LoadOptions options) {
    // Older requests whose file has arrived in the meantime are answered before the new one.
    serveWaitingFromCache();

    const auto info = make<LoaderInfo>();
    // The normal form is the key of every set and table here, so a raw address would miss its
    // entries.
    info->url = ComponentSetting::getMD5FilePathByUrl(url);
    info->type = type;
    info->priority = priority;
    info->callBack = std::move(complete);
    info->progress = std::move(options.progress);
    info->errorFun = std::move(options.errorFun);
    info->args = std::move(options.args);
    info->urlArgs = std::move(options.urlArgs);
    info->method = std::move(options.method);

    if (options.removeLoaded)
        loaded_.remove(info->url);
    if (needsNoDownload(*info)) {
        completeWithDuplicates(info, {});
        return;
    }
    // A request with its own cache buster loses the mark and goes through the queue, where
    // loadNext still looks into the file cache before it fetches.
    if (info->urlArgs && info->urlArgs->contains(BaseLoaderII::cacheBuster))
        loaded_.remove(info->url);
    if (serveLoadedFromCache(info))
        return;
    waiting_.add(info);
    loadNext();
}

// True for an address known to be missing, a module that was already delivered and an avatar whose
// classes are present. The caller gets null content in each case, so null alone doesn't mean
// failure.
bool LoaderManagerII::needsNoDownload(const LoaderInfo& info) const {
    if (notExist->value(info.url).toBool())
        return true;
    if (info.type == LoaderInfo::MODULE_LOADER)
        return modules_.contains(info.url);
    return info.type == LoaderInfo::DOMAIN_RESOURCE_LOADER &&
           singleton<AvatarResources>().hasDomainResource(info.url);
}

void LoaderManagerII::serveWaitingFromCache() {
    // The set is emptied first, so addresses marked by the callbacks below are kept for the next
    // call.
    WaitingLoads::Records records = waiting_.withUrls(std::exchange(loadedWhileWaiting_, {}));
    // The predicate is negated: the immediate records move behind the others, and each group keeps
    // its order.
    std::ranges::stable_partition(records, std::not_fn(isImmediate));
    for (const auto& info : records) {
        // An earlier callback may have cleared this record, or it was answered as a duplicate.
        if (waiting_.contains(*info))
            serveLoadedFromCache(info);
    }
}

bool LoaderManagerII::serveLoadedFromCache(const rt::Ref<LoaderInfo>& info) {
    if (!isLoaded(info->url))
        return false;
    const QByteArray bytes = cachedBytes(info->url);
    // The mark can outlive the file. It is then removed, and the request takes the ordinary way
    // through the queue.
    if (bytes.isEmpty()) {
        loaded_.remove(info->url);
        return false;
    }
    waiting_.remove(*info);
    completeWithDuplicates(info, bytes);
    return true;
}

QByteArray LoaderManagerII::cachedBytes(const QString& url) const {
    const QString md5 = singleton<ComponentSetting>().getUrlMd5(url);
    return singleton<LoaderSavingManager>().loadCachedFile(url, md5).value_or(QByteArray());
}

void LoaderManagerII::markLoaded(const QString& url) {
    loaded_.insert(url);
    // A finished text doesn't answer its duplicates, so records can go on waiting for this
    // address; the next call of load serves them from the cache.
    if (waiting_.hasUrl(url))
        loadedWhileWaiting_.insert(url);
}

// Serves the head of the queue from the cache for as long as it can, and returns after starting
// one fetch. If no fetcher may take the head, nothing behind it overtakes it.
void LoaderManagerII::loadNext() {
    // A completion may unload the game, which must then start no further request.
    while (!isSilenced()) {
        const rt::Ref<LoaderInfo> candidate = waiting_.head();
        BaseLoaderII* fetcher = candidate ? getLoader(*candidate) : nullptr;
        if (!fetcher)
            return;
        waiting_.remove(*candidate);
        const QByteArray bytes = cachedBytes(candidate->url);
        if (bytes.isEmpty()) {
            startFetch(*fetcher, candidate);
            return;
        }
        markLoaded(candidate->url);
        completeWithDuplicates(candidate, bytes);
    }
}

BaseLoaderII* LoaderManagerII::getLoader(const LoaderInfo& candidate) const {
    // A running monopolizing load holds back lower priorities only: one of priority 5 stops a
    // candidate of 4 but not another of 5.
    const auto holdsBack = [&](const rt::Ref<BaseLoaderII>& fetcher) {
        return fetcher->isLoading() && LoaderPriority::isMonopolizeLoader(*fetcher->info) &&
               fetcher->info->priority > candidate.priority;
    };
    // The last fetcher is reserved for immediate loads, and while it runs no other fetch starts.
    const auto& immediate = fetchers_.back();
    const auto pool = std::span(fetchers_).first(pooledFetchers);
    if (immediate->isLoading() || std::ranges::any_of(pool, holdsBack))
        return nullptr;
    if (LoaderPriority::isImidiatyLoader(candidate))
        return immediate.get();
    const auto idle = std::ranges::find_if(pool, [](const auto& fetcher) { return !fetcher->isLoading(); });
    return idle == pool.end() ? nullptr : idle->get();
}

void LoaderManagerII::startFetch(BaseLoaderII& fetcher, const rt::Ref<LoaderInfo>& info) {
    if (!info->urlArgs) {
        // A text gets a random number, so each request has a new address and no cache on the way
        // can answer it. Other files get their checksum, so their address changes only with their
        // content.
        const QString version = info->isText() ? rt::toText(service<rt::Random>().next())
                                               : singleton<ComponentSetting>().getUrlMd5(info->url);
        info->urlArgs = rt::FormFields{{BaseLoaderII::cacheBuster, version}};
    }
    // Set before the start, because getLoader and muteFetches read the record of any fetcher that
    // is loading.
    fetcher.info = info;
    fetcher.startLoad(info->url, *info->urlArgs, true, info->method);
}

void LoaderManagerII::onFetchProgress(LoaderEventII& event) {
    event.info()->progress(*event.info());
}

void LoaderManagerII::onFetchComplete(LoaderEventII& event) {
    // An idle fetcher must not keep its last caller alive. An error function may have given it new work.
    if (const auto fetcher = event.targetAs<BaseLoaderII>(); !fetcher->isLoading())
        fetcher->info = nullptr;

    const QString url = event.info()->url;
    const QByteArray bytes = event.data.toBytes();
    // Null data means that the fetch failed: nothing is cached or marked, and the empty bytes
    // reach the callbacks as null.
    if (!event.data.isNull() && !notExist->value(url).toBool()) {
        const QString md5 = singleton<ComponentSetting>().getUrlMd5(url);
        // Without a known checksum the file isn't stored, yet its address is marked. If the cache
        // then has nothing for it, serveLoadedFromCache takes the mark away.
        if (md5 != ComponentSetting::unknownMd5)
            singleton<LoaderSavingManager>().cacheFile(url, bytes, md5);
        markLoaded(url);
    }
    completeWithDuplicates(event.info(), bytes);
    loadNext();
}

void LoaderManagerII::completeWithDuplicates(const rt::Ref<LoaderInfo>& info, const QByteArray& bytes) {
    WaitingLoads::Records records;
    // Each text request is answered on its own, so one text never completes another.
    if (!info->isText())
        records = waiting_.withUrls({info->url});
    // All duplicates leave the queue before the first delivery, so no callback can cause one to be
    // served twice.
    for (const auto& duplicate : records)
        waiting_.remove(*duplicate);

    // The immediate duplicates go before the record and the others after it, those that waited longest first.
    std::ranges::reverse(records);
    records.insert(std::ranges::stable_partition(records, isImmediate).begin(), info);
    for (const auto& record : records) {
        // Checked for each record, because a callback may unload the game; the remaining ones are
        // then not called.
        if (!isSilenced())
            deliver(*record, bytes);
    }
}

void LoaderManagerII::deliver(LoaderInfo& info, const QByteArray& bytes) {
    // Empty bytes stand for a failure or for nothing to download, and give null whatever the type.
    if (bytes.isEmpty())
        return finish(info, {});
    switch (info.type) {
    case LoaderInfo::BYTE_LOADER:
    // This type receives the raw bytes too; a string comes only from the two compress types below.
    case LoaderInfo::TEXT_LOADER:
        return finish(info, bytes);
    case LoaderInfo::UN_COMPRESS_TEXT_LOADER:
        return finish(info, QString::fromUtf8(bytes));
    case LoaderInfo::COMPRESS_TEXT_LOADER:
        return finish(info, decompressText(info, bytes));
    case LoaderInfo::DISPLAY_LOADER:
        return convert(make<DisplayLoader>(), info, bytes);
    case LoaderInfo::MODULE_LOADER:
        return convert(make<ModuleLoader>(), info, bytes);
    case LoaderInfo::DOMAIN_RESOURCE_LOADER:
        return convert(make<DomainResourceLoad>(), info, bytes);
    // An unknown type still completes, with null, so its caller isn't left waiting.
    default:
        return finish(info, {});
    }
}

rt::Value LoaderManagerII::decompressText(const LoaderInfo& info, const QByteArray& bytes) const {
    try {
        return QString::fromUtf8(rt::zlibInflate(bytes, MAX_TEXT_SIZE));
    } catch (const rt::Error&) {
        // Text that can't be inflated, or would exceed the limit, leaves the cache, so a later
        // request doesn't read the same bytes again.
        singleton<LoaderSavingManager>().discardFile(info.url);
        return {};
    }
}

void LoaderManagerII::convert(const rt::Ref<ContentLoader>& loader, LoaderInfo& info,
                              const QByteArray& bytes) {
    // The list keeps the loader alive while it works. Both this and the listener must come before
    // loadFromBytes, which may complete before it returns.
    converting_.push_back(loader);
    loader->addEventListener(LoaderEventII::COMPLETE, {this, &LoaderManagerII::onConverted});
    loader->loadFromBytes(bytes, info);
}

void LoaderManagerII::onConverted(LoaderEventII& event) {
    const auto loader = event.targetAs<ContentLoader>();
    std::erase(converting_, loader);
    // Disposing clears the loader's own reference to the record, so the record is taken from the
    // event below. The local reference keeps the loader alive after it has left the list.
    loader->dispose();
    finish(*event.info(), event.data);
}

void LoaderManagerII::finish(LoaderInfo& info, const rt::Value& content) {
    const QString url = info.url;
    const bool isModule = info.type == LoaderInfo::MODULE_LOADER;
    // While its callback runs, a module counts as completing and not yet as delivered. It moves to
    // modules_ afterwards only if it is still listed, so a forget from inside the callback holds
    // and the module can be loaded again.
    if (isModule)
        completingModules_.insert(url);
    domain().guard([&] { info.callBack(info, content); });
    if (isModule && completingModules_.remove(url))
        modules_.insert(url);
    // The record may outlive its delivery and must not keep the caller or the arguments alive.
    info.callBack = nullptr;
    info.args = {};
}

void LoaderManagerII::removeCanClearList() {
    clearWaiting(LoaderPriority::isCanClearLoader);
}

// Matches this exact priority; it isn't a threshold.
void LoaderManagerII::clearLoaderInfoBypriority(int priority) {
    clearWaiting([priority](const LoaderInfo& info) { return info.priority == priority; });
}

void LoaderManagerII::clearLoaderInfoByCompleteFunction(const LoaderInfo::Completion& complete) {
    // A copy, because the caller's may be the very member that is about to be cleared.
    const auto matches = [complete](const LoaderInfo& info) {
        return isSameFunction(info.callBack, complete);
    };
    // A matching record can be converting, waiting or being fetched. Waiting ones are dropped,
    // while the other two run to their end without their callbacks.
    for (const auto& loader : converting_) {
        if (matches(*loader->info()))
            loader->info()->dropCompletions();
    }
    for (const auto& info : waiting_.take(matches))
        info->dispose();
    muteFetches(matches);
}

void LoaderManagerII::clearWaiting(const WaitingLoads::Filter& matches) {
    const WaitingLoads::Records dropped = waiting_.take(matches);
    if (dropped.empty())
        return;
    muteFetches([&](const LoaderInfo& info) { return info.url == dropped.front()->url; });
    // Disposed of last, because the filter above still reads an address from these records.
    for (const auto& info : dropped)
        info->dispose();
}

// The downloads go on, so their bytes still reach the cache and any duplicates that wait for them.
void LoaderManagerII::muteFetches(const WaitingLoads::Filter& matches) {
    for (const auto& fetcher : fetchers_) {
        if (fetcher->isLoading() && matches(*fetcher->info))
            fetcher->info->dropCompletions();
    }
}

// Clears only these marks. The cached file and the loaded mark stay, so the next request may still
// be answered without a download.
void LoaderManagerII::forget(const QString& url) {
    const QString normalForm = ComponentSetting::getMD5FilePathByUrl(url);
    notExist->remove(normalForm);
    modules_.remove(normalForm);
    completingModules_.remove(normalForm);
}

} // namespace framework
