#pragma once

#include "framework/ui/tip/ITip.h"
#include "framework/ui/tip/ITipSize.h"

namespace framework {

/// A tip view that takes its size from an ITransformableTipedDisplay.
class ITransformableTip : public ITip, public ITipSize {};

} // namespace framework
