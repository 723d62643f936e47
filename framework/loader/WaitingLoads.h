#pragma once

#include "framework/loader/data/LoaderInfo.h"

#include <QMultiHash>
#include <QSet>

#include <map>

namespace framework {

/// The records that wait for a fetcher, in the order of service: the immediate ones, then the others by
/// falling priority, and the newest first among equals. They are indexed by address too, so that neither
/// queueing nor finishing a download has to walk them all.
class WaitingLoads {
public:
    using Records = std::vector<rt::Ref<LoaderInfo>>;
    using Filter = std::function<bool(const LoaderInfo&)>;

    void add(const rt::Ref<LoaderInfo>& info);
    void remove(const LoaderInfo& info);
    /// Removes the records that match, and answers them in order.
    Records take(const Filter& matches);

    /// The next to be served; empty when nothing waits.
    rt::Ref<LoaderInfo> head() const;
    bool contains(const LoaderInfo& info) const { return records_.contains(placeOf(info)); }
    bool hasPriority(int priority) const;
    bool hasUrl(const QString& url) const { return placesByUrl_.contains(url); }
    /// The records of those addresses, in order.
    Records withUrls(const QSet<QString>& urls) const;

private:
    struct Place {
        bool isImmediate;
        int priority;
        int id;
        auto operator<=>(const Place&) const = default;
    };

    static Place placeOf(const LoaderInfo& info);

    std::map<Place, rt::Ref<LoaderInfo>, std::greater<>> records_;
    QMultiHash<QString, Place> placesByUrl_;
};

} // namespace framework
