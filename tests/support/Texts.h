#pragma once

#include "runtime/text/TextField.h"

namespace test {

using TextTest = std::function<bool(const QString&)>;

/// The frontmost visible text field, from that object down, whose text passes; empty when there is none.
rt::Ref<rt::TextField> topmostText(const rt::Ref<rt::DisplayObject>& object, const TextTest& matches);

} // namespace test
