/*
 * Turns the journal lines of the self-test scripts into touches for the bench, and writes the file
 * that starts such a test. `read` remembers how far it has come, and `touchFor` decides about each
 * line.
 */
#include "tests/support/BenchTool.h"

#include "runtime/core/Conversions.h"
#include "standin/server/core/Accounts.h"

#include <QRegularExpression>

#include <utility>

namespace test {

std::vector<BenchTool::Touch> BenchTool::read(const QStringList& journal) {
    std::vector<Touch> touches;
    // The count outlives the call, so the caller must pass the same growing journal each time.
    // After three lines, a journal of five has only its last two read.
    for (; linesRead_ < journal.size(); ++linesRead_) {
        if (const auto touch = touchFor(journal[linesRead_]))
            touches.push_back(*touch);
    }
    return touches;
}

std::optional<BenchTool::Touch> BenchTool::touchFor(const QString& line) {
    static const QRegularExpression request(
        R"(PRUEBA(?:108)? (chatxy|arrastra|abre ventana|ventana .* toque|usuario|hud) (\d+) (\d+)(?: (\d+))?)");
    const auto match = request.match(line);
    // The chat is asked for until the bar opens. A second tap that came late would close it again.
    if (!match.hasMatch() || (match.captured(1) == "chatxy" && std::exchange(hasTappedChat_, true)))
        return std::nullopt;

    Touch touch{.point = {match.captured(2).toInt(), match.captured(3).toInt()}};
    // One extra number is only a new y, so drags are vertical: "PRUEBA arrastra 100 400 200" goes
    // from (100, 400) to (100, 200).
    if (match.hasCaptured(4))
        touch.dragTo = QPoint(touch.point.x(), match.captured(4).toInt());
    return touch;
}

// Three lines in a fixed order: the account, its password, and the option words as they were
// given.
QByteArray selfTestFile(const QString& words) {
    return rt::format("{}\n{}\n{}\n", standin::demo::ACTIVE, standin::demo::PASSWORD, words).toUtf8();
}

} // namespace test
