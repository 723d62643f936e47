#include "launcher/companion/Chat.h"

namespace launcher {

rt::TextField* Chat::campoChat() const {
    // Not built yet.
    return {};
}

} // namespace launcher
