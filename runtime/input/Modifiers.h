#pragma once

namespace rt {

/// The modifier keys that were held.
struct Modifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

} // namespace rt
