#pragma once

#include "framework/loader/data/LoaderInfo.h"
#include "runtime/core/List.h"

namespace framework {

/// The priorities of downloads. A higher one is served earlier, except that 0 goes before all.
class LoaderPriority final : public rt::Object {
public:
    static constexpr int Priority_10 = 10;
    static constexpr int Priority_9 = 9;
    /// Ordinary loads.
    static constexpr int Priority_8 = 8;
    static constexpr int Priority_7 = 7;
    static constexpr int Priority_6 = 6;
    static constexpr int Priority_5 = 5;
    static constexpr int Priority_4 = 4;
    /// Preloading.
    static constexpr int Priority_1 = 1;
    static constexpr int Priority_0 = 0;

    /// For the game client; the framework does not read it.
    rt::Ref<rt::List> canRemoveList = rt::List::create({Priority_4, Priority_9});

    /// Served by a fetcher of its own, ahead of everything else.
    static bool isImidiatyLoader(const LoaderInfo& info) { return info.priority == Priority_0; }
    /// While it runs, no lower priority starts.
    static bool isMonopolizeLoader(const LoaderInfo& info) {
        return info.priority == Priority_10 || info.priority == Priority_9;
    }
    /// Dropped by the queue's bulk clear.
    static bool isCanClearLoader(const LoaderInfo& info) { return info.priority != Priority_1; }
};

} // namespace framework
