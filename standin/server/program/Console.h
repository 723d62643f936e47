#pragma once

#include "standin/server/core/Server.h"

#include <QByteArray>
#include <QSocketNotifier>

namespace standin {

/// Talks to whoever started the server, in lines on the standard streams (see standin/README.md).
class Console {
public:
    /// Prints the addresses and the demo accounts, and starts to take commands.
    explicit Console(Server& server);

private:
    void announce() const;
    void readCommands();
    QByteArray run(const QByteArray& line);
    static QByteArray setList(WebService::Settings& settings, const QString& file);

    Server& server_;
    QSocketNotifier input_;
    QByteArray unread_;
};

} // namespace standin
