#pragma once

#include "runtime/text/TextField.h"

namespace gameloader {

/// The one line of text that tells the player why the start has failed.
class MessageLine final : public rt::TextField {
public:
    /// Also centres the line anew.
    void setText(const QString& text) override;
    /// Does nothing while the line is not on the stage.
    void centre();

private:
    void construct() override;
};

} // namespace gameloader
