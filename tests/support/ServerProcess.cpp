/*
 * Runs the server program as a child and speaks with it in lines over its standard input and
 * output. The constructor returns only once the program has said "ready", so the addresses are
 * complete by then. Each command is answered by one line, which must be read before the next
 * command is sent.
 */
#include "tests/support/ServerProcess.h"

#include "tests/support/ChildProcess.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <stdexcept>

namespace test {

ServerProcess::ServerProcess(const QStringList& arguments) {
    // The program's error output goes straight to the test's own, so it cannot mix with the
    // answers.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startChild(process_, QCoreApplication::applicationDirPath() + "/standin-server", arguments);
    for (QByteArray line = readLine(); line != "ready"; line = readLine()) {
        // The value is what follows the first space: "game 5000" gives port 5000. Lines with other
        // first words are passed over.
        const QByteArray value = line.mid(line.indexOf(' ') + 1);
        if (line.startsWith("web "))
            addresses_.web = value;
        else if (line.startsWith("policy "))
            addresses_.policyPort = value.toInt();
        else if (line.startsWith("game "))
            addresses_.gamePort = value.toInt();
    }
}

ServerProcess::~ServerProcess() {
    // Asks the program to end and waits for it, so that it is not still running when the process
    // object goes.
    process_.terminate();
    process_.waitForFinished();
}

QByteArray ServerProcess::command(const QByteArray& name) {
    process_.write(name + '\n');
    return readLine();
}

QJsonObject ServerProcess::status() {
    return QJsonDocument::fromJson(command("status")).object();
}

QByteArray ServerProcess::readLine() {
    // A wait can end with only part of a line, so it is repeated until a whole one is there. Each
    // wait has Qt's default limit of 30 seconds, and fails at once if the program has ended.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead())
            throw std::runtime_error("standin-server does not answer: " +
                                     process_.errorString().toStdString());
    }
    return process_.readLine().trimmed();
}

} // namespace test
