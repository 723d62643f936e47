#pragma once

#include "runtime/core/Event.h"

namespace rt {

/// Text is about to be typed or pasted into a field. Cancel the event to keep it out.
class TextEvent final : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";

    explicit TextEvent(QString text)
        : Event(TEXT_INPUT, {.bubbles = true, .cancelable = true}), text_(std::move(text)) {}

    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace rt
