/*
 * Parses the command line, sets up the server and then stays in Qt's event loop until the
 * application quits. The TCP listeners are made before the server because their port numbers are
 * part of the addresses it is built with. Once it exists, each listener gets a callback that
 * passes its requests or connections on to it.
 */
#include "standin/server/core/Server.h"
#include "standin/server/program/Console.h"
#include "standin/server/program/HttpListener.h"
#include "standin/server/program/TcpListener.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdlib>
#include <exception>
#include <iostream>

namespace standin {
namespace {

int serve(const QCommandLineParser& options) {
    HttpListener web({options.value("port").toUShort(), options.value("certificate"), options.value("key"),
                      std::chrono::milliseconds(options.value("delay").toInt())});
    TcpListener policy;
    TcpListener game;
    Server server({web.address(), policy.port(), game.port()}, options.value("resources"));
    // The option's own default of 50 is not read here: unless the option is given, the limit in
    // the service's settings stands.
    if (options.isSet("report-limit"))
        server.webService().settings().reportLimit = options.value("report-limit").toULongLong();

    // The callbacks hold the server by reference, which works because exec() below keeps this
    // function's locals alive while events are handled.
    web.serve([&](const Request& request) { return server.answer(request); });
    policy.serve([&](Peer peer) { return server.policyPort().accept(std::move(peer)); });
    game.serve([&](Peer peer) { return server.gameSocket().accept(std::move(peer)); });
    Console console(server);
    return QCoreApplication::exec();
}

} // namespace
} // namespace standin

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Stands in for Quenfield's web service and game servers, on loopback.");
    options.addHelpOption();
    options.addOptions({
        {"port", "The web port. By default a free one is taken.", "number", "0"},
        {"certificate", "Speak HTTPS with this certificate, which must name 127.0.0.1.", "PEM file"},
        {"key", "The certificate's private key.", "PEM file"},
        {"resources", "The game's files.", "folder", standin::Server::builtResourceFolder()},
        {"delay", "Hold each of the game's files back, so that the loading screens can be seen.", "ms", "0"},
        {"report-limit", "Refuse diagnostic reports with 429 past so many.", "count", "50"},
    });
    options.process(application);
    // An exception during set-up ends in a message on standard error and a failing exit status.
    try {
        return standin::serve(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
