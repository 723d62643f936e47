#pragma once

#include "runtime/codec/Xml.h"

namespace framework {
class ComponentSetting;
}

namespace gameloader {

/// The style documents of the UI archive that was downloaded from `address`, in archive order. Throws an
/// Error that says whether the archive is missing, is not the listed one or cannot be read.
std::vector<rt::Ref<rt::Xml>> readStyleArchive(const framework::ComponentSetting& settings,
                                               const QString& address, QByteArray bytes);

} // namespace gameloader
