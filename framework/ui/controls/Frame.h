#pragma once

#include "framework/ui/core/Component.h"

namespace framework {

class Frame : public Component {};

} // namespace framework
