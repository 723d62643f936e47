#pragma once

#include "standin/server/core/Accounts.h"
#include "standin/server/core/Addresses.h"
#include "standin/server/core/Http.h"
#include "standin/server/resources/Resources.h"
#include "standin/server/web/Reports.h"
#include "standin/server/web/Sessions.h"

#include <QJsonObject>

#include <cstddef>
#include <optional>

namespace standin {

/// The launcher's web service: sign-in, tickets, the release manifest, reports and the resource list.
class WebService {
public:
    /// What a test can change. In the two objects a member replaces the usual one, and null removes it.
    struct Settings {
        QJsonObject ticket;
        /// An app older than the manifest's `minima` gets no ticket.
        QJsonObject manifest;
        bool cacheOn = true;
        /// Answered to every request for the resource list, in place of the list of the files served.
        std::optional<QByteArray> cacheList;
        std::size_t reportLimit = 50;
    };

    WebService(const Addresses& addresses, Accounts& accounts, const Resources& resources, Reports& reports);

    /// Nothing when the request is not for the web service.
    std::optional<Response> answer(const Request& request);

    QJsonObject ticket(const Account& account) const;
    QJsonObject manifest() const;

    Settings& settings() { return settings_; }
    Sessions& sessions() { return sessions_; }

private:
    Response answerForm(const Request& request);
    Response signIn(const Request& request);
    Response grantTicket(const Request& request, const Account& account) const;
    Response storeReport(const Request& request);
    Response resourceList(const Request& request) const;

    const Addresses& addresses_;
    Accounts& accounts_;
    const Resources& resources_;
    Reports& reports_;
    Sessions sessions_{accounts_};
    Settings settings_;
};

} // namespace standin
