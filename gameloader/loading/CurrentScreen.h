#pragma once

#include "runtime/core/Domain.h"

namespace gameloader {

/// Holds a game's one `Screen` which, unlike a singleton, is made anew after it has ended.
template <class Screen>
class CurrentScreen final : public rt::Object {
public:
    rt::Ref<Screen> obtain() {
        if (!screen_)
            screen_ = make<Screen>();
        return screen_;
    }

    /// A screen that ends a second time leaves its successor alone.
    void drop(const Screen& ended) {
        if (screen_ == &ended)
            screen_ = nullptr;
    }

private:
    void sever() override { screen_ = nullptr; }

    rt::Ref<Screen> screen_;
};

} // namespace gameloader
