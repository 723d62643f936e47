#pragma once

#include <QTemporaryDir>

namespace test {

/// A new self-signed certificate and its RSA key, as PEM files that last as long as this object.
class Certificate {
public:
    /// For one host, such as "DNS:localhost" or "IP:127.0.0.1". Throws when it cannot be made.
    explicit Certificate(const QString& host);

    QString file() const { return folder_.filePath("certificate.pem"); }
    QString keyFile() const { return folder_.filePath("key.pem"); }

private:
    QTemporaryDir folder_;
};

} // namespace test
