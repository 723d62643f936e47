/*
 * Builds a resource list of any size, the same one for the same arguments.
 */
#include "tests/support/ResourceLists.h"

#include <QCryptographicHash>

#include <algorithm>

namespace test {

QByteArray resourceListText(int entries, int pathBytes) {
    QByteArray text = "QFCACHE1\tv777\n";
    for (int i = 0; i < entries; ++i) {
        QByteArray rel = QByteArray::number(i) + '/';
        // Each round adds a folder of at most 200 letters and its slash, up to the exact length.
        // For entry 0 and 10 bytes, "0/" gets seven letters and a slash.
        while (rel.size() < pathBytes)
            rel += QByteArray(std::min<qsizetype>(200, pathBytes - rel.size() - 1), 'x') + '/';
        // The last slash becomes a letter, so that the path ends in a file: "0/xxxxxxxp".
        rel.back() = 'p';
        const QByteArray md5 = QCryptographicHash::hash(rel, QCryptographicHash::Md5).toHex();
        text += rel + '\t' + md5 + '\t' + QByteArray::number(1000 + i) + '\n';
    }
    return text;
}

} // namespace test
