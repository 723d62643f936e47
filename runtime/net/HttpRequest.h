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
};

} // namespace rt
