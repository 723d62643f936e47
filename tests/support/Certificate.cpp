/*
 * Lets the openssl program write a certificate and its unencrypted key into the object's temporary
 * folder.
 */
#include "tests/support/Certificate.h"

#include "tests/support/ChildProcess.h"

#include <stdexcept>

namespace test {

Certificate::Certificate(const QString& host) {
    QProcess maker;
    startChild(maker, "openssl",
               {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=Quenfield test", "-addext",
                "subjectAltName=" + host, "-out", file(), "-keyout", keyFile()});
    // There is no time limit, as making an RSA key can take a while. The wait also fails when
    // openssl cannot be started.
    if (!maker.waitForFinished(-1) || maker.exitCode() != 0)
        throw std::runtime_error("openssl makes no certificate: " +
                                 maker.readAllStandardError().toStdString());
}

} // namespace test
