/*
 * Gives a test a private X screen: starts Xvfb, learns which display number it took, sends input
 * with xdotool and reads the picture from Xvfb's frame buffer file. The name found in the
 * constructor goes into `environment`, which serves both the tested program and xdotool, so both
 * meet on the same screen. Each input call runs one xdotool process and waits for it to end.
 */
#include "tests/e2e/VirtualDisplay.h"

#include "runtime/core/Conversions.h"
#include "tests/support/ChildProcess.h"

#include <QFile>
#include <QtEndian>

#include <stdexcept>

namespace test {

namespace {

/// The frame buffer is a window dump: a header of big-endian 32-bit fields, a colour table, and the pixels.
enum DumpField { HeaderSize = 0, Width = 4, Height = 5, BytesPerLine = 12, ColorCount = 19 };
constexpr int BYTES_PER_COLOR = 12;
constexpr int DRAG_STEPS = 8;

[[noreturn]] void fail(const QString& what, QProcess& process) {
    throw std::runtime_error(
        rt::format("{}: {} {}", what, process.errorString(), QString(process.readAllStandardError()))
            .toStdString());
}

} // namespace

VirtualDisplay::VirtualDisplay(QSize size) {
    // With `-displayfd 1` Xvfb picks a free number and writes it to its standard output.
    // `-noreset` keeps the server from resetting when its last client leaves, as happens between
    // two runs of an app.
    startChild(server_, "Xvfb",
               {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-fbdir",
                frameBufferFolder_.path(), "-screen", "0",
                rt::format("{}x{}x24", size.width(), size.height())});
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead())
            fail("Xvfb did not start", server_);
    }
    // The line "99" becomes the display name ":99".
    name_ = ':' + server_.readLine().trimmed();
}

VirtualDisplay::~VirtualDisplay() {
    server_.terminate();
    server_.waitForFinished();
}

QProcessEnvironment VirtualDisplay::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", name_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // Scaling by Qt would move the window's contents away from the pixels that tests click and
    // sample.
    for (const char* ofTheDesktop :
         {"WAYLAND_DISPLAY", "QT_IM_MODULE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        environment.remove(ofTheDesktop);
    return environment;
}

void VirtualDisplay::click(QPoint point) const {
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

// All steps go into one xdotool call, with the button held throughout. Multiplying before dividing
// makes the last step land exactly on `to`; a drag of 80 pixels moves by 10 each time.
void VirtualDisplay::drag(QPoint from, QPoint to) const {
    QString commands = rt::format("mousemove {} {} mousedown 1", from.x(), from.y());
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        const QPoint point = from + (to - from) * step / DRAG_STEPS;
        commands += rt::format(" sleep 0.02 mousemove {} {}", point.x(), point.y());
    }
    xdotool((commands + " mouseup 1").split(' '));
}

void VirtualDisplay::type(const QString& text) const {
    // The `--` ends the options, so a text that begins with a dash is typed too.
    xdotool({"type", "--", text});
}

void VirtualDisplay::xdotool(const QStringList& arguments) const {
    QProcess tool;
    tool.setProcessEnvironment(environment());
    startChild(tool, "xdotool", arguments);
    if (!tool.waitForFinished() || tool.exitCode() != 0)
        fail("xdotool " + arguments.first() + " failed", tool);
}

QImage VirtualDisplay::picture() const {
    QFile file(frameBufferFolder_.filePath("Xvfb_screen0"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Xvfb has no frame buffer.");
    // Must outlive the conversion below: the first QImage only borrows these bytes, and the
    // converted one owns its own.
    const QByteArray dump = file.readAll();
    // An index counts 32-bit fields, so Width = 4 is read at byte 16.
    const auto field = [&](DumpField index) {
        return qFromBigEndian<qint32>(dump.constData() + index * sizeof(qint32));
    };
    // The colour table lies between header and pixels: a header of 160 bytes and 256 colours put
    // the first pixel at 160 + 256 * 12 = 3232.
    const char* pixels = dump.constData() + field(HeaderSize) + field(ColorCount) * BYTES_PER_COLOR;
    // The pixels' fourth byte is undefined, and converting makes it opaque.
    return QImage(reinterpret_cast<const uchar*>(pixels), field(Width), field(Height), field(BytesPerLine),
                  QImage::Format_RGB32)
        .convertToFormat(QImage::Format_RGB888);
}

} // namespace test
