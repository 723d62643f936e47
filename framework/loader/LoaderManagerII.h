#pragma once

#include "framework/loader/WaitingLoads.h"
#include "framework/loader/data/LoaderInfo.h"
#include "framework/loader/data/LoaderPriority.h"
#include "runtime/core/Dictionary.h"

#include <array>

namespace framework {

class BaseLoaderII;
class ContentLoader;
class LoaderEventII;

/// What a download may ask for beyond its address, type, priority and completion.
struct LoadOptions {
    LoaderInfo::Progress progress;
    LoaderInfo::Completion errorFun;
    rt::Value args;
    /// Sent as they are. Without them the queue sends its own "rnd".
    std::optional<rt::FormFields> urlArgs;
    QString method = "GET";
    /// Keeps a file that came in earlier from being answered inside `load`.
    bool removeLoaded = false;
};

/// The game's one download queue. It answers from the file cache where it can, and throws nothing: a failure
/// is a completion with null content.
class LoaderManagerII final : public rt::Object {
public:
    /// The addresses, in normal form, that failed for good. Loading one of them completes at once with null.
    rt::Ref<rt::Dictionary> notExist = rt::Dictionary::create();

    /// May complete before it returns. The address loses its query and its capitals.
    void load(const QString& url, int type, int priority, LoaderInfo::Completion complete = {},
              LoadOptions options = {});

    /// True when the file, named in normal form, has come in during this run.
    bool isLoaded(const QString& path) const { return loaded_.contains(path); }
    /// Running fetches do not count.
    bool hasPrority(int priority) const { return waiting_.hasPriority(priority); }

    /// The clears drop waiting records, which then never complete. None of them stops a running fetch.
    void removeCanClearList();
    void clearLoaderInfoBypriority(int priority);
    void clearLoaderInfoByCompleteFunction(const LoaderInfo::Completion& complete);

    /// Lets the next `load` of the address try afresh, though it went missing or has completed as a module.
    /// The file cache is left alone: see `LoaderSavingManager::discardFile`.
    void forget(const QString& url);

private:
    static constexpr std::size_t pooledFetchers = 3;

    void construct() override;
    void sever() override;

    bool needsNoDownload(const LoaderInfo& info) const;
    void serveWaitingFromCache();
    bool serveLoadedFromCache(const rt::Ref<LoaderInfo>& info);
    QByteArray cachedBytes(const QString& url) const;
    void markLoaded(const QString& url);

    void loadNext();
    BaseLoaderII* getLoader(const LoaderInfo& candidate) const;
    void startFetch(BaseLoaderII& fetcher, const rt::Ref<LoaderInfo>& info);
    void onFetchProgress(LoaderEventII& event);
    void onFetchComplete(LoaderEventII& event);

    void completeWithDuplicates(const rt::Ref<LoaderInfo>& info, const QByteArray& bytes);
    void deliver(LoaderInfo& info, const QByteArray& bytes);
    rt::Value decompressText(const LoaderInfo& info, const QByteArray& bytes) const;
    void convert(const rt::Ref<ContentLoader>& loader, LoaderInfo& info, const QByteArray& bytes);
    void onConverted(LoaderEventII& event);
    void finish(LoaderInfo& info, const rt::Value& content);

    void clearWaiting(const WaitingLoads::Filter& matches);
    void muteFetches(const WaitingLoads::Filter& matches);

    /// The pooled fetchers, and last the immediate one.
    std::array<rt::Ref<BaseLoaderII>, pooledFetchers + 1> fetchers_;
    WaitingLoads waiting_;
    std::vector<rt::Ref<ContentLoader>> converting_;
    QSet<QString> loaded_;
    /// The addresses that came in while records of theirs were waiting.
    QSet<QString> loadedWhileWaiting_;
    QSet<QString> modules_;
    /// A module counts as completed only after its callback, unless that has it forgotten.
    QSet<QString> completingModules_;
};

} // namespace framework
