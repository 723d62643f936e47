#pragma once

#include "runtime/net/Courier.h"
#include "runtime/net/Transport.h"

#include <QObject>

class QNetworkReply;

namespace rt {

/// An HTTP request on the host's network.
class SystemExchange final : public Transport::Exchange {
public:
    /// Takes over the reply.
    SystemExchange(Object& owner, QNetworkReply& reply, Transport::ExchangeHandlers handlers);
    ~SystemExchange() override;

private:
    void passHead();
    void passBody();
    void passEnd();

    QNetworkReply& reply_;
    Transport::ExchangeHandlers handlers_;
    Courier courier_;
    bool hasHead_ = false;
    /// The reply's signals reach this exchange for as long as this object lives.
    QObject context_;
};

} // namespace rt
