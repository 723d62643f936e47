#pragma once

#include "runtime/core/Object.h"

#include <QMap>

namespace rt {

/// What a game was started with, as its `singleton<StartupParameters>()`. The Loader fills it before it makes
/// the root object.
struct StartupParameters final : Object {
    QMap<QString, QString> values;
};

} // namespace rt
