/*
 * Announces the server's addresses and demo accounts, then takes commands from standard input and
 * prints one answer for each line. The notifier wakes readCommands() from the event loop, which
 * cuts the input into lines, and run() applies each to the server's own objects.
 */
#include "standin/server/program/Console.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

#include <array>
#include <csignal>
#include <iostream>

namespace standin {
namespace {

// std::endl flushes, so a program that reads through a pipe sees the line at once.
void print(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

/// The requests' fields and headers are left out, since passwords and tokens are among them.
QByteArray statusLine(Server& server) {
    QJsonArray requests;
    for (const Request& request : server.received())
        requests.append(request.method + ' ' + request.path);
    QJsonArray reports;
    for (const Report& report : server.reports().all()) {
        reports.append(QJsonObject{{"channel", report.channel == Report::Channel::Web ? "web" : "policy"},
                                   {"reason", report.reason},
                                   {"user", report.user},
                                   {"text", report.text}});
    }
    const QJsonObject object{{"requests", requests},
                             {"reports", reports},
                             {"gameConnections", server.gameSocket().openConnections()},
                             {"gameLogins", server.gameSocket().acceptedLogins()}};
    // The compact form has no line breaks, and those inside strings are escaped, so the whole
    // status stays on one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

Console::Console(Server& server) : server_(server), input_(STDIN_FILENO, QSocketNotifier::Read) {
    // A server in a shell's background must not be stopped for looking at the terminal.
    std::signal(SIGTTIN, SIG_IGN);
    // The lambda holds a bare this, which is sound because the notifier is a member and ends with
    // the Console.
    QObject::connect(&input_, &QSocketNotifier::activated, [this] { readCommands(); });
    announce();
}

void Console::announce() const {
    const Addresses& addresses = server_.addresses();
    print("web " + addresses.web);
    print("policy " + QString::number(addresses.policyPort));
    print("game " + QString::number(addresses.gamePort));
    for (const Account& account : server_.accounts().all())
        print(QString("account %1 %2 %3").arg(account.user, account.password, account.description));
    // Comes last, so whoever waits for it has already received the addresses and accounts.
    print("ready");
}

void Console::readCommands() {
    std::array<char, 256> buffer{};
    // Input beyond 256 bytes stays in the stream, and the notifier fires again for it.
    const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    // At the end of the input the descriptor stays readable, so an enabled notifier would fire
    // without end. The server itself runs on without its console.
    if (count <= 0) {
        input_.setEnabled(false);
        return;
    }
    // The piece after the last line break is unfinished and waits for the next read. If "sta" was
    // left over and "tus\ncu" arrives, "status" is run and "cu" is kept.
    QByteArrayList lines = (unread_ + QByteArray(buffer.data(), count)).split('\n');
    unread_ = lines.takeLast();
    for (const QByteArray& line : lines)
        print(run(line.trimmed()));
}

QByteArray Console::run(const QByteArray& line) {
    // Only the first space divides, so an argument may hold spaces itself: "list my file" gives
    // the command "list" and the file "my file".
    const qsizetype space = line.indexOf(' ');
    const QByteArray command = space < 0 ? line : line.first(space);
    const QByteArray argument = space < 0 ? QByteArray() : line.sliced(space + 1);
    WebService::Settings& settings = server_.webService().settings();
    if (command == "status")
        return statusLine(server_);
    // A ticket whose argument is not a JSON object matches no branch and gets the list of
    // commands, leaving the present ticket alone.
    if (command == "cut")
        server_.gameSocket().cut();
    else if (command == "kick")
        server_.gameSocket().kick();
    else if (command == "stall")
        server_.gameSocket().stall();
    else if (command == "ticket" && QJsonDocument::fromJson(argument).isObject())
        settings.ticket = QJsonDocument::fromJson(argument).object();
    else if (command == "list")
        return setList(settings, QString::fromUtf8(argument));
    else
        return "The commands are: status, cut, kick, stall, ticket JSON, list [FILE]";
    return "ok";
}

// Without a file the override is dropped. A file that cannot be opened leaves the present list in
// force.
QByteArray Console::setList(WebService::Settings& settings, const QString& file) {
    if (file.isEmpty()) {
        settings.cacheList.reset();
        return "ok";
    }
    QFile content(file);
    if (!content.open(QIODevice::ReadOnly))
        return "The file cannot be read";
    // The content is read once, so a later change to the file takes another list command.
    settings.cacheList = content.readAll();
    return "ok";
}

} // namespace standin
