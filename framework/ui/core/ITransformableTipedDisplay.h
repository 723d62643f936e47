#pragma once

#include "framework/ui/tip/ITipSize.h"

namespace framework {

/// Added to an ITipedDisplay, such as a Component, that says how big its tip is to be.
class ITransformableTipedDisplay : public ITipSize {};

} // namespace framework
