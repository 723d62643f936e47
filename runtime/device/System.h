#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace rt {

struct SystemFacts {
    /// The operating system and its release.
    QString description;
    QString manufacturer;
    /// Two letters, such as "es".
    QString language;
    QString architecture;
    QString playerType;
    /// Three numbers with dots.
    QString runtimeVersion;
    /// The platform's name, a blank, and four numbers with commas: "LNX 1,0,18,0".
    QString versionText;
};

struct NetworkInterface {
    QString name;
    bool active = false;
    int addressCount = 0;
};

/// What the operating system tells about itself.
class System {
public:
    virtual ~System() = default;

    virtual SystemFacts facts() const = 0;
    virtual bool supports64Bit() const = 0;
    /// The beginning of the system's build-properties file. Empty when there is no such file.
    virtual std::optional<QByteArray> buildProperties(qint64 maxBytes) const = 0;
    /// Empty when the system does not support the question.
    virtual std::optional<std::vector<NetworkInterface>> networkInterfaces() const = 0;
};

} // namespace rt
