#pragma once

#include <QString>

namespace rt {

/// The bytes that a text takes in the default multibyte character set, which is UTF-8 on every host.
inline int multibyteLength(const QString& text) {
    return static_cast<int>(text.toUtf8().size());
}

/// Lower case, with every character left at its position: QString::toLower turns "İ" into two.
inline QString toLowerKeepingPositions(QString text) {
    return text.replace(u'İ', u'i').toLower();
}

} // namespace rt
