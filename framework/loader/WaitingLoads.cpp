/*
 * Keeps each waiting record in an ordered map and its place in a hash by address; `add` and
 * `remove` change both together. Places are computed afresh from the record, so its priority, id
 * and address must not change while it waits, or `remove` would miss it.
 */
#include "framework/loader/WaitingLoads.h"

#include "framework/loader/data/LoaderPriority.h"

#include <algorithm>

namespace framework {

WaitingLoads::Place WaitingLoads::placeOf(const LoaderInfo& info) {
    // Greater places come first: with priorities 8, 0 and 8 for ids 4, 5 and 6, the order is 5, 6,
    // 4.
    return {LoaderPriority::isImidiatyLoader(info), info.priority, info.id()};
}

void WaitingLoads::add(const rt::Ref<LoaderInfo>& info) {
    records_.emplace(placeOf(*info), info);
    placesByUrl_.insert(info->url, placeOf(*info));
}

void WaitingLoads::remove(const LoaderInfo& info) {
    placesByUrl_.remove(info.url, placeOf(info));
    records_.erase(placeOf(info));
}

WaitingLoads::Records WaitingLoads::take(const Filter& matches) {
    Records taken;
    for (const auto& [place, info] : records_) {
        if (matches(*info))
            taken.push_back(info);
    }
    // Removed only after the walk, since erasing the current entry would invalidate the iterator.
    for (const auto& info : taken)
        remove(*info);
    return taken;
}

rt::Ref<LoaderInfo> WaitingLoads::head() const {
    return records_.empty() ? nullptr : records_.begin()->second;
}

bool WaitingLoads::hasPriority(int priority) const {
    return std::ranges::any_of(records_, [&](const auto& entry) { return entry.first.priority == priority; });
}

WaitingLoads::Records WaitingLoads::withUrls(const QSet<QString>& urls) const {
    QList<Place> places;
    for (const QString& url : urls)
        places += placesByUrl_.values(url);
    std::ranges::sort(places, records_.key_comp());

    Records found;
    for (const Place& place : places)
        found.push_back(records_.at(place));
    return found;
}

} // namespace framework
