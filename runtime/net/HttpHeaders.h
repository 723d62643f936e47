#pragma once

#include <QString>

#include <vector>

namespace rt {

struct HttpHeader {
    QString name;
    QString value;

    bool operator==(const HttpHeader&) const = default;
};

using HttpHeaders = std::vector<HttpHeader>;

/// The value of the first header of that name, in any letter case; empty when there is none.
inline QString headerValue(const HttpHeaders& headers, const QString& name) {
    for (const HttpHeader& header : headers) {
        if (header.name.compare(name, Qt::CaseInsensitive) == 0)
            return header.value;
    }
    return {};
}

} // namespace rt
