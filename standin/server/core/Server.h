#pragma once

#include "standin/server/core/Accounts.h"
#include "standin/server/core/Addresses.h"
#include "standin/server/core/Http.h"
#include "standin/server/game/GameRequests.h"
#include "standin/server/game/GameSocket.h"
#include "standin/server/resources/Resources.h"
#include "standin/server/web/PolicyPort.h"
#include "standin/server/web/Reports.h"
#include "standin/server/web/WebService.h"

#include <QString>

#include <vector>

namespace standin {

/// Everything that lies on the far side of the network, without the network: the program puts real listeners
/// in front of it, and the tests put the test transport there. It must outlive its conversations.
class Server {
public:
    Server(Addresses addresses, const QString& resourceFolder);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Where the build leaves the resources: beside the executables.
    static QString builtResourceFolder();

    Response answer(const Request& request);

    const std::vector<Request>& received() const { return received_; }
    /// The requests for one path, in any letter case.
    std::vector<Request> received(const QString& path) const;
    void forgetReceived() { received_.clear(); }

    const Addresses& addresses() const { return addresses_; }
    Accounts& accounts() { return accounts_; }
    Resources& resources() { return resources_; }
    Reports& reports() { return reports_; }
    WebService& webService() { return webService_; }
    PolicyPort& policyPort() { return policyPort_; }
    GameRequests& gameRequests() { return gameRequests_; }
    GameSocket& gameSocket() { return gameSocket_; }

private:
    Addresses addresses_;
    Accounts accounts_;
    Resources resources_;
    Reports reports_;
    WebService webService_{addresses_, accounts_, resources_, reports_};
    PolicyPort policyPort_{reports_};
    GameRequests gameRequests_{addresses_, accounts_};
    GameSocket gameSocket_{accounts_};
    std::vector<Request> received_;
};

} // namespace standin
