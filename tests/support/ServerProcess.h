#pragma once

#include "standin/server/core/Addresses.h"

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace test {

/// The real standin-server, running for as long as this object lives. Throws when the server does not answer.
class ServerProcess {
public:
    explicit ServerProcess(const QStringList& arguments = {});
    ~ServerProcess();

    const standin::Addresses& addresses() const { return addresses_; }

    /// Runs one of the commands that standin/README.md lists, and answers the line that it prints.
    QByteArray command(const QByteArray& name);
    QJsonObject status();

private:
    QByteArray readLine();

    QProcess process_;
    standin::Addresses addresses_;
};

} // namespace test
