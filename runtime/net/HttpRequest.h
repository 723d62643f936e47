#pragma once

#include "runtime/net/FormFields.h"
#include "runtime/net/HttpHeaders.h"

#include <array>

namespace rt {

enum class HttpMethod { Get, Post };

template <>
struct EnumNames<HttpMethod> {
    static constexpr std::array names{"GET", "POST"};
};

/// What to ask for: `{.url = address, .method = HttpMethod::Post, .fields = {{"v", version}}}`. Cookies are
/// neither sent nor kept, and no answer comes from a cache.
struct HttpRequest {
    QString url;
    HttpMethod method = HttpMethod::Get;
    /// Added to the query of a GET; the body of a POST.
    FormFields fields;
    HttpHeaders headers;
    /// The longest body taken; a longer one fails the request. 0 takes that of the HttpSettings.
    qint64 maxBody = 0;
    /// The longest time that the whole request may take, from `load` to the last byte of the answer,
    /// redirects included; past it the request fails as a time-out. The idle time-out cannot end a request
    /// whose server sends a byte now and then. 0 leaves only the idle time-out, for a download that a slow
    /// network may take minutes over.
    Millis deadline = 0;
    /// Whether a redirect may send the request on as a GET without its form (301, 302 or 303 after a POST).
    /// When it may not, such a redirect fails the request in the network, so that whatever answer comes is
    /// that of a request that carried the form.
    bool redirectMayDropForm = true;
};

} // namespace rt
