#pragma once

namespace reinicio {

/// Names the native extension that restarts the whole app.
struct Reinicio {
    static constexpr const char* ID = "com.quenfield.reinicio";
};

} // namespace reinicio
