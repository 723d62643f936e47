/*
 * Offers each request to the web service, then the game requests, then the resources, and takes
 * the first answer; what nobody claims becomes the not-found response. Requests are recorded
 * before that, so the record holds the unanswered ones too.
 */
#include "standin/server/core/Server.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace standin {

Server::Server(Addresses addresses, const QString& resourceFolder)
    : addresses_(std::move(addresses)), resources_(resourceFolder) {}

QString Server::builtResourceFolder() {
    return QCoreApplication::applicationDirPath() + "/standin-resources";
}

Response Server::answer(const Request& request) {
    received_.push_back(request);
    if (auto response = webService_.answer(request))
        return *response;
    if (auto response = gameRequests_.answer(request))
        return *response;
    return resources_.answer(request).value_or(Response::notFound());
}

std::vector<Request> Server::received(const QString& path) const {
    std::vector<Request> matching;
    // Passing the request's own method leaves the path as the only criterion.
    std::ranges::copy_if(received_, std::back_inserter(matching),
                         [&](const Request& request) { return request.is(request.method, path); });
    return matching;
}

} // namespace standin
