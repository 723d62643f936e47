#pragma once

#include "runtime/core/Event.h"

namespace framework {

/// A window's answer. It only reports: closing the window is its owner's reaction.
class FrameEvent final : public rt::Event {
public:
    static constexpr const char* RESPONSE = "response";

    static constexpr int CLOSE_CLICK = 0;
    static constexpr int ESC_CLICK = 1;
    static constexpr int ENTER_CLICK = 2;
    /// These two are sent by subclasses of Frame only.
    static constexpr int SUBMIT_CLICK = 3;
    static constexpr int CANCEL_CLICK = 4;

    explicit FrameEvent(int responseCode, bool obj = true)
        : Event(RESPONSE), responseCode(responseCode), obj(obj) {}

    int responseCode;
    /// A flag for subclasses of Frame, which itself always sends true.
    bool obj;
};

} // namespace framework
