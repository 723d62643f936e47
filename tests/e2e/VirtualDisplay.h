#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace test {

/// An X server of the test's own, on a free display, for as long as this object lives. Whatever goes wrong
/// with it throws.
class VirtualDisplay {
public:
    explicit VirtualDisplay(QSize size);
    ~VirtualDisplay();

    /// This process's environment, changed so that a program opens its window here.
    QProcessEnvironment environment() const;

    void click(QPoint point) const;
    void drag(QPoint from, QPoint to) const;
    void type(const QString& text) const;
    /// By its X name, such as "Return" or "Escape".
    void press(const QString& key) const { xdotool({"key", key}); }
    void xdotool(const QStringList& arguments) const;

    /// What the screen shows now.
    QImage picture() const;

private:
    QTemporaryDir frameBufferFolder_;
    QProcess server_;
    QString name_;
};

} // namespace test
