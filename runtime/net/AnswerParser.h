#pragma once

#include "runtime/net/HttpHeaders.h"

#include <QByteArray>

#include <optional>

namespace rt {

/// Reads one HTTP/1.1 answer from bytes that arrive in any pieces, and knows whether it has seen all of it.
class AnswerParser {
public:
    struct Head {
        int status = 0;
        HttpHeaders headers;
    };

    /// Answers the part of the body that these bytes held.
    QByteArray feed(const QByteArray& bytes);
    /// The connection was closed in good order, which ends a body that states no length.
    void endOfStream();

    /// Present once all the headers are in. Interim answers are skipped.
    const std::optional<Head>& head() const { return head_; }
    bool isComplete() const { return state_ == State::Complete; }
    bool isMalformed() const { return state_ == State::Malformed; }
    /// The connection can carry another request.
    bool allowsReuse() const { return isComplete() && keepsAlive_ && unread_.isEmpty(); }

private:
    enum class State {
        StatusLine,
        Headers,
        SizedBody,
        OpenBody,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Trailers,
        Complete,
        Malformed,
    };

    bool step(QByteArray& body);
    std::optional<QByteArray> takeLine();
    State afterLine(const QByteArray& line);
    State afterStatusLine(const QByteArray& line);
    State afterHeader(const QByteArray& line);
    State afterHead();
    State afterLength(const QByteArray& digits, int base, State whenEmpty, State otherwise);

    State state_ = State::StatusLine;
    QByteArray unread_;
    Head growingHead_;
    std::optional<Head> head_;
    qint64 remaining_ = 0;
    /// Bytes of lines since the last piece of the body.
    qsizetype framingSize_ = 0;
    bool keepsAlive_ = false;
};

} // namespace rt
