/*
 * Gives each connection a conversation that gathers bytes until it can decide on a reply, sends
 * that with a closing null byte and hangs up. The text itself tells a policy request from a
 * diagnostic report. Reports go into the shared store, and the name it gives them is sent back.
 */
#include "standin/server/web/PolicyPort.h"

#include "BuildSettings.h"

#include <QList>

#include <optional>

namespace standin {
namespace {

constexpr char POLICY_REQUEST[] = "<policy-file-request/>";
constexpr char POLICY[] =
    R"(<cross-domain-policy><allow-access-from domain="*" to-ports="*"/></cross-domain-policy>)";
constexpr qsizetype MAX_GREETING_BYTES = 200;
constexpr qsizetype MAX_REPORT_BYTES = 1 << 20;

/// The length of the report that the line "QFDIAG1 <app key> <version> <length>" announces.
std::optional<qsizetype> announcedLength(const QByteArray& greeting) {
    // There must be exactly four words, so a doubled space, which makes an empty word, is refused.
    // A length of 1048576 is still accepted and 1048577 is not.
    const QList<QByteArray> words = greeting.split(' ');
    if (words.size() != 4 || words[0] != "QFDIAG1" || words[1] != build::CLAVE_APP)
        return std::nullopt;
    bool isNumber = false;
    const qsizetype length = words[3].toUInt(&isNumber);
    return isNumber && length <= MAX_REPORT_BYTES ? std::optional(length) : std::nullopt;
}

/// Reads one request, answers it and hangs up.
class PolicyConversation final : public Conversation {
public:
    PolicyConversation(Peer peer, Reports& reports) : peer_(std::move(peer)), reports_(reports) {}

    // A request may arrive in pieces, so the whole buffer is examined again after each one. Once a
    // reply is sent, further bytes are ignored, which keeps a report from being stored twice.
    void receive(const QByteArray& bytes) override {
        if (answered_)
            return;
        received_ += bytes;
        if (const auto text = answer()) {
            answered_ = true;
            peer_.send(*text + '\0');
            peer_.close();
        }
    }

private:
    /// Nothing while the request is incomplete.
    std::optional<QByteArray> answer() {
        if (received_.startsWith(QByteArray(POLICY_REQUEST) + '\0'))
            return POLICY;

        const qsizetype lineEnd = received_.indexOf('\n');
        // Without a line end, up to 200 bytes may still be the start of a request. This also
        // covers a policy request whose null byte has yet to come.
        if (lineEnd < 0 && received_.size() <= MAX_GREETING_BYTES)
            return std::nullopt;
        const auto length = lineEnd < 0 ? std::nullopt : announcedLength(received_.left(lineEnd));
        if (!length)
            return "QFDIAG-NO saludo no válido";

        // The length counts bytes, so it is compared before the text is decoded. If 5 are
        // announced and 2 have come, the conversation waits for 3 more; bytes past the fifth are
        // dropped.
        const QByteArray body = received_.mid(lineEnd + 1, *length);
        if (body.size() < *length)
            return std::nullopt;
        return "QFDIAG-OK " + store(QString::fromUtf8(body)).toUtf8();
    }

    // The first line is the reason, the second the user and the rest the text: "a\nb\nc\nd" gives
    // "a", "b" and "c\nd". Missing lines come out empty.
    QString store(const QString& body) {
        return reports_.store({.channel = Report::Channel::PolicyPort,
                               .reason = body.section('\n', 0, 0),
                               .user = body.section('\n', 1, 1),
                               .text = body.section('\n', 2)});
    }

    Peer peer_;
    Reports& reports_;
    QByteArray received_;
    bool answered_ = false;
};

} // namespace

std::unique_ptr<Conversation> PolicyPort::accept(Peer peer) {
    return std::make_unique<PolicyConversation>(std::move(peer), reports_);
}

} // namespace standin
