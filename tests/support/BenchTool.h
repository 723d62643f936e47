#pragma once

#include <QPoint>
#include <QStringList>

#include <optional>
#include <vector>

namespace test {

/// The test bench's side of the self-test scripts: it reads their journal lines and says where to touch.
class BenchTool {
public:
    /// In the window's pixels.
    struct Touch {
        QPoint point;
        /// Where a drag ends; nothing for a tap.
        std::optional<QPoint> dragTo;
    };

    /// Takes the whole journal so far, and answers what its new lines ask for.
    std::vector<Touch> read(const QStringList& journal);

private:
    std::optional<Touch> touchFor(const QString& line);

    qsizetype linesRead_ = 0;
    bool hasTappedChat_ = false;
};

/// A self-test file with those option words, which signs the usual demo account in by itself.
QByteArray selfTestFile(const QString& words);

} // namespace test
