#pragma once

#include "runtime/codec/Xml.h"

namespace gameloader {

/// Reports to the game server. A singleton.
class ErrorLog final : public rt::Object {
public:
    /// `xml` is the game configuration. A report that fails is an uncaught error.
    void sendLog(int user, const QString& msg, const rt::Ref<rt::Xml>& xml) const;
};

} // namespace gameloader
