/*
 * Binds an HTTP or HTTPS port on construction and serves it from the library's threads. Each
 * request is turned into the program's own Request, answered on the main thread, and the Response
 * copied back. Since binding comes before serving, address() is known before serve() installs the
 * handlers and starts to accept.
 */
#include "standin/server/program/HttpListener.h"

#include "standin/server/core/Addresses.h"

#include <QCoreApplication>

#include <httplib.h>

#include <stdexcept>
#include <thread>

namespace standin {
namespace {

constexpr char LOOPBACK[] = "127.0.0.1";
// A connection that is kept alive occupies a thread.
constexpr std::size_t THREADS = 32;
constexpr std::size_t REQUESTS_PER_CONNECTION = 1000;
constexpr time_t KEEP_ALIVE_SECONDS = 30;

std::shared_ptr<httplib::Server> makeServer(const HttpListener::Options& options) {
    // Only when both paths are empty is the port plain HTTP. One without the other takes the HTTPS
    // branch and is turned down by is_valid().
    if (options.certificate.isEmpty() && options.key.isEmpty())
        return std::make_shared<httplib::Server>();
    auto server =
        std::make_shared<httplib::SSLServer>(qPrintable(options.certificate), qPrintable(options.key));
    if (!server->is_valid())
        throw std::runtime_error("Cannot use the certificate and its key");
    return server;
}

void relay(const HttpListener::Answer& answer, const httplib::Request& from, const QByteArray& body,
           httplib::Response& to) {
    Request request = Request::parse(QString::fromStdString(from.method), from.target.c_str(), body);
    // Names are lowered because Request::header() looks them up that way. When a header is
    // repeated, the value inserted last remains.
    for (const auto& [name, value] : from.headers)
        request.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));

    Response response;
    // The worker thread blocks until the main event loop has run the lambda, which is why it may
    // capture locals by reference. The main loop must be running, and a call from the main thread
    // itself would deadlock.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { response = answer(request); }, Qt::BlockingQueuedConnection);
    to.status = response.status;
    to.set_content(response.body.toStdString(), response.contentType.toStdString());
}

} // namespace

HttpListener::HttpListener(const Options& options)
    : server_(makeServer(options)), resourceDelay_(options.resourceDelay) {
    // The library takes ownership of the pool.
    server_->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    server_->set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
    server_->set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    server_->set_tcp_nodelay(true);
    // The library's own options would let two servers share one port.
    server_->set_socket_options([](socket_t socket) {
        // On Linux this lets a restarted server bind while old connections linger in TIME_WAIT,
        // but not while another socket listens on the port.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // With port 0 the library binds at once and returns the port it got, or a negative number on
    // failure. A given port is bound in the condition below.
    const int port = options.port == 0 ? server_->bind_to_any_port(LOOPBACK) : options.port;
    if (port < 0 || (options.port != 0 && !server_->bind_to_port(LOOPBACK, port)))
        throw std::runtime_error("Cannot listen for HTTP");
    address_ = QString("%1://%2:%3").arg(options.key.isEmpty() ? "http" : "https", LOOPBACK).arg(port);
}

void HttpListener::serve(Answer answer) {
    server_->Get(
        ".*", [answer, delay = resourceDelay_](const httplib::Request& request, httplib::Response& response) {
            // The delay sleeps on a pool thread, so the main thread goes on answering other
            // requests meanwhile.
            if (request.path.starts_with(paths::RESOURCES))
                std::this_thread::sleep_for(delay);
            relay(answer, request, {}, response);
        });
    // The body is read here because the library refuses a form as long as a diagnostic report.
    server_->Post(".*", [answer](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
        QByteArray body;
        const auto append = [&](const char* bytes, std::size_t size) {
            body.append(bytes, qsizetype(size));
            return true;
        };
        // A multipart form or a body that breaks off gets status 400 and never reaches the
        // handlers.
        if (!request.is_multipart_form_data() && read(append))
            relay(answer, request, body, response);
        else
            response.status = status::BAD_REQUEST;
    });
    // The detached thread holds its own shared pointer, so the library's server outlives this
    // object if need be.
    std::thread([server = server_] { server->listen_after_bind(); }).detach();
}

} // namespace standin
