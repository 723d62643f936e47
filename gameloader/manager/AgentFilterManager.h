#pragma once

#include "runtime/core/Object.h"

#include <QStringList>

namespace gameloader {

/// A second list of words that are forbidden in chat. A singleton.
class AgentFilterManager final : public rt::Object {
public:
    bool hasSetup() const { return hasSetup_; }
    /// Takes the words of the first line, which are joined by "|".
    void setup(const QString& content);
    /// In lower case, empty entries included.
    const QStringList& agentFilter() const { return agentFilter_; }

private:
    QStringList agentFilter_;
    bool hasSetup_ = false;
};

} // namespace gameloader
