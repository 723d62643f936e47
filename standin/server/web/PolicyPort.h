#pragma once

#include "standin/server/core/Conversation.h"
#include "standin/server/web/Reports.h"

#include <memory>

namespace standin {

/// The TCP port that hands out the socket policy, and takes the reports that could not go over HTTP.
class PolicyPort {
public:
    explicit PolicyPort(Reports& reports) : reports_(reports) {}

    std::unique_ptr<Conversation> accept(Peer peer);

private:
    Reports& reports_;
};

} // namespace standin
