#include "standin/server/core/Bytes.h"

#include <QCryptographicHash>
#include <QUuid>

namespace standin {

QString md5(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

QString randomDigits() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

QByteArray zlibStream(const QByteArray& bytes) {
    // Qt puts the inflated length before the stream.
    return qCompress(bytes).mid(sizeof(quint32));
}

} // namespace standin
