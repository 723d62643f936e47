#include "fuzz/support/Fuzzing.h"

#include "runtime/net/AnswerParser.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Reading {
    QByteArray body;
    bool complete = false;
    bool malformed = false;
    int status = 0;

    bool operator==(const Reading&) const = default;
};

/// Feeds the bytes in pieces of that size, then closes the connection.
Reading read(QByteArrayView bytes, qsizetype piece) {
    rt::AnswerParser parser;
    Reading reading;
    for (qsizetype at = 0; at < bytes.size() && !parser.isComplete() && !parser.isMalformed(); at += piece)
        reading.body += parser.feed(bytes.sliced(at, std::min(piece, bytes.size() - at)).toByteArray());
    if (!parser.isComplete() && !parser.isMalformed())
        parser.endOfStream();
    reading.complete = parser.isComplete();
    reading.malformed = parser.isMalformed();
    reading.status = parser.head() ? parser.head()->status : 0;
    std::ignore = parser.allowsReuse();
    return reading;
}

} // namespace

// What a server sends on a connection, through the parser of answers. However the bytes arrive, in one piece
// or one byte at a time, the answer read must be the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = fuzz::bytes(data, size);
    const Reading whole = read(bytes, std::max<qsizetype>(bytes.size(), 1));
    if (read(bytes, 1) != whole) {
        std::fprintf(stderr, "The answer reads differently when it comes a byte at a time\n");
        std::abort();
    }
    return 0;
}
