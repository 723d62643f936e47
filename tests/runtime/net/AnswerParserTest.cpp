/*
 * Feeds raw HTTP/1.x bytes to a parser and checks three outcomes: the answer ends by its own
 * framing, ends with the connection, or is refused. A parser takes bytes in pieces of any size,
 * returns the body bytes they hold and keeps its state in between.
 */
#include "runtime/net/AnswerParser.h"

#include "tests/support/Testing.h"

namespace rt {
namespace {

const QByteArray ok = "HTTP/1.1 200 OK\r\n";
const QByteArray chunked = ok + "Transfer-Encoding: Chunked\r\n\r\n";

TEST(AnswerParser, AFramedAnswerIsCompleteAtItsLastByteAndNotBefore) {
    for (const QByteArray& answer :
         {ok + "content-length: 5\r\n\r\nhello", chunked + "2;x=y\r\nhe\r\n3\r\nllo\r\n0\r\nLate: 1\r\n\r\n",
          "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length:5\n\nhello"}) {
        AnswerParser parser;
        QByteArray body;
        // One byte at a time puts a cut at every position. The copy is told that the stream ended
        // there and must not take the part for a whole.
        for (const char byte : answer) {
            AnswerParser cut = parser;
            cut.endOfStream();
            EXPECT_FALSE(cut.isComplete());
            body += parser.feed(QByteArray(1, byte));
        }
        EXPECT_EQ(body, "hello");
        EXPECT_EQ(parser.head()->status, 200);
        EXPECT_TRUE(parser.allowsReuse());
    }
}

TEST(AnswerParser, SomeAnswersUseUpTheirConnection) {
    // Reuse is ruled out by the header, by bytes after the one-byte body, and by version 1.0.
    for (const QByteArray& answer :
         {ok + "Content-Length: 0\r\nConnection: close\r\n\r\n", ok + "Content-Length: 1\r\n\r\nand more",
          QByteArray("HTTP/1.0 204\r\n\r\n")}) {
        AnswerParser parser;
        parser.feed(answer);
        EXPECT_TRUE(parser.isComplete() && !parser.allowsReuse()) << answer.toStdString();
    }

    AnswerParser parser;
    EXPECT_EQ(parser.feed(ok + "\r\nuntil the end"), "until the end");
    parser.endOfStream();
    EXPECT_TRUE(parser.isComplete() && !parser.allowsReuse());
}

TEST(AnswerParser, RefusesWhatIsNotHttp) {
    // The seventeen hex digits exceed 64 bits, and the last head never ends its line.
    for (const QByteArray& answer :
         {QByteArray("hello\r\n"), ok + "Content-Length: -1\r\n\r\n", chunked + "zz\r\n",
          chunked + "1\r\ntoo long\r\n", chunked + "fffffffffffffffff\r\n", ok + QByteArray(300'000, 'x')}) {
        AnswerParser parser;
        parser.feed(answer);
        EXPECT_TRUE(parser.isMalformed()) << answer.left(80).toStdString();
    }
}

} // namespace
} // namespace rt
