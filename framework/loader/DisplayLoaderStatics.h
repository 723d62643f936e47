#pragma once

#include "runtime/core/Object.h"

namespace rt {
class LoaderContext;
}

namespace framework {

/// The static members of DisplayLoader: `singleton<DisplayLoaderStatics>().Context`.
class DisplayLoaderStatics final : public rt::Object {
public:
    /// Where code modules load. The game loader makes it, and the launcher allows it to take code from bytes.
    rt::Ref<rt::LoaderContext> Context;
    /// Makes the resource addresses relative.
    bool isDebug = false;

    /// Where pictures and display movies load: one child domain, and a parent that is never shown.
    const rt::Ref<rt::LoaderContext>& tempContext();

private:
    rt::Ref<rt::LoaderContext> tempContext_;
};

} // namespace framework
