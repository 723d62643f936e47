#pragma once

// What every test file begins with: the test framework, readable failures for our types, and the rig.

#include "tests/support/Rig.h"

#include <gmock/gmock.h>

#include <QDebug>
#include <QRectF>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.size() << " bytes " << QDebug::toString(bytes.left(200)).toStdString();
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << QDebug::toString(point).toStdString();
}

inline void PrintTo(const QRectF& area, std::ostream* out) {
    *out << QDebug::toString(area).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace rt {
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.typeName() << ' ' << value.toString();
}
} // namespace rt

namespace test {

/// Matches a QString that holds the given piece.
MATCHER_P(HasText, piece, "holds \"" + QString(piece).toStdString() + '"') {
    return arg.contains(piece);
}

} // namespace test
