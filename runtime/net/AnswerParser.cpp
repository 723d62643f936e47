/*
 * Turns the bytes of an HTTP answer into a head and a body with a state machine that bears any
 * split of the input. feed adds to unread_ and runs step until more bytes are needed or the answer
 * is complete or malformed. In a body state step passes bytes straight on; otherwise it takes one
 * whole line, and afterLine picks the next state from the present one. Bytes left in unread_ after
 * completion rule out reuse of the connection.
 */
#include "runtime/net/AnswerParser.h"

#include <QRegularExpression>

namespace rt {

namespace {

constexpr qsizetype MAX_FRAMING_SIZE = 256 * 1024;

bool isInterim(int status) {
    return status < 200;
}

bool hasNoBody(int status) {
    return status == 204 || status == 304;
}

} // namespace

QByteArray AnswerParser::feed(const QByteArray& bytes) {
    unread_ += bytes;
    QByteArray body;
    while (!isComplete() && !isMalformed() && step(body)) {
    }
    return body;
}

void AnswerParser::endOfStream() {
    keepsAlive_ = false;
    if (state_ == State::OpenBody)
        state_ = State::Complete;
}

bool AnswerParser::step(QByteArray& body) {
    if (state_ == State::OpenBody) {
        body += std::exchange(unread_, {});
        return false;
    }
    if (state_ == State::SizedBody || state_ == State::ChunkData) {
        const qsizetype taken = std::min<qint64>(remaining_, unread_.size());
        body += unread_.first(taken);
        unread_.remove(0, taken);
        remaining_ -= taken;
        // Starts the count afresh, so the size lines of a long chunked body never add up to the
        // limit.
        framingSize_ = 0;
        if (remaining_ == 0)
            state_ = state_ == State::SizedBody ? State::Complete : State::ChunkEnd;
        // With 10 bytes due and 4 unread, 6 stay due and the loop stops until the next feed; at 0
        // it goes on with what follows.
        return remaining_ == 0;
    }

    const auto line = takeLine();
    // An unfinished line counts too, so a line that never ends cannot grow unread_ without bound.
    // Interim answers do not reset the count either.
    if (framingSize_ + (line ? 0 : unread_.size()) > MAX_FRAMING_SIZE)
        state_ = State::Malformed;
    else if (line)
        state_ = afterLine(*line);
    return line.has_value();
}

std::optional<QByteArray> AnswerParser::takeLine() {
    // A missing line feed gives -1 + 1 = 0; otherwise the length includes the line feed, and
    // trimming then removes a carriage return as well.
    const qsizetype length = unread_.indexOf('\n') + 1;
    if (length == 0)
        return std::nullopt;
    const QByteArray line = unread_.first(length).trimmed();
    unread_.remove(0, length);
    framingSize_ += length;
    return line;
}

AnswerParser::State AnswerParser::afterLine(const QByteArray& line) {
    switch (state_) {
    case State::StatusLine:
        return afterStatusLine(line);
    case State::Headers:
        return line.isEmpty() ? afterHead() : afterHeader(line);
    case State::ChunkSize:
        // "1a;name=x" gives a chunk of 26 bytes, as what follows the semicolon is ignored. Size 0
        // marks the last chunk.
        return afterLength(line.split(';').front(), 16, State::Trailers, State::ChunkData);
    case State::ChunkEnd:
        return line.isEmpty() ? State::ChunkSize : State::Malformed;
    default:
        return line.isEmpty() ? State::Complete : State::Trailers;
    }
}

AnswerParser::State AnswerParser::afterStatusLine(const QByteArray& line) {
    static const QRegularExpression form(R"(\AHTTP/1\.([01]) ([1-9]\d\d)(?: |\z))");
    const auto match = form.match(QString::fromLatin1(line));
    if (!match.hasMatch())
        return State::Malformed;
    keepsAlive_ = match.capturedView(1) == u"1";
    // Replaces the whole head, which also drops the headers of an interim answer.
    growingHead_ = {.status = match.capturedView(2).toInt()};
    return State::Headers;
}

AnswerParser::State AnswerParser::afterHeader(const QByteArray& line) {
    // A line without a colon, or with nothing before it, is skipped and does not spoil the answer.
    if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        growingHead_.headers.push_back(
            {QString::fromLatin1(line.first(colon)), QString::fromUtf8(line.sliced(colon + 1).trimmed())});
    }
    return State::Headers;
}

AnswerParser::State AnswerParser::afterHead() {
    if (isInterim(growingHead_.status))
        return State::StatusLine;
    head_ = std::move(growingHead_);
    const auto header = [this](const char* name) { return headerValue(head_->headers, name).toLower(); };
    keepsAlive_ = keepsAlive_ && !header("Connection").contains(u"close");

    if (hasNoBody(head_->status))
        return State::Complete;
    // Looked at before Content-Length, which is thus ignored when both are present.
    if (const QString coding = header("Transfer-Encoding"); !coding.isEmpty())
        return coding == u"chunked" ? State::ChunkSize : State::Malformed;
    if (const QString length = header("Content-Length"); !length.isEmpty())
        return afterLength(length.toLatin1(), 10, State::Complete, State::SizedBody);
    return State::OpenBody;
}

AnswerParser::State AnswerParser::afterLength(const QByteArray& digits, int base, State whenEmpty,
                                              State otherwise) {
    bool isNumber = false;
    // Text that is no number, or one too large for 64 bits, clears isNumber.
    remaining_ = digits.toLongLong(&isNumber, base);
    if (!isNumber || remaining_ < 0)
        return State::Malformed;
    return remaining_ == 0 ? whenEmpty : otherwise;
}

} // namespace rt
