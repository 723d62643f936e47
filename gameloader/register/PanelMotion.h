#pragma once

#include "runtime/display/DisplayObject.h"

/// How the panels of the creation screen leave and return. Each call replaces the motion under way.
namespace gameloader {

/// Blurs the panel, sends it off to the right and makes it invisible.
void doHide(const rt::Ref<rt::DisplayObject>& panel);

/// Brings the panel back to its place and, only then, makes it visible.
void doShow(const rt::Ref<rt::DisplayObject>& panel, QPointF place, rt::Callback<void()> onShown = {});

} // namespace gameloader
