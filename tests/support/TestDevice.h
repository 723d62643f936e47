#pragma once

#include "runtime/device/Device.h"

#include <QHash>
#include <QStringList>

#include <map>

namespace test {

/// Makes an operation fail: after `knob = "message"` it throws an Error with that message.
class Failure {
public:
    void operator=(const QString& message) { message_ = message; }
    void clear() { message_.clear(); }
    void check() const;

private:
    QString message_;
};

// The facilities below keep their knobs and records in public fields.

struct TestScreen final : rt::Screen {
    rt::ScreenFacts screenFacts{.resolution = {2400, 1080}, .dpi = 420};
    std::optional<QRectF> safeArea;
    /// Empty: the probe never answers.
    std::optional<rt::Context3DReport> context3D;
    Failure factsFailure, areasFailure, probeFailure;

    rt::ScreenFacts facts() const override;
    rt::ScreenAreas areas() const override;
    std::optional<rt::Context3DReport> probe3D() override;
};

struct TestSystem final : rt::System {
    rt::SystemFacts systemFacts{"TestOS 14", "Test Works", "es", "ARM", "Desktop", "1.2.3", "TST 1,2,3,0"};
    bool is64Bit = true;
    std::optional<QByteArray> buildPropertiesFile;
    std::optional<std::vector<rt::NetworkInterface>> interfaces{{{"wlan0", true, 2}}};
    Failure factsFailure, bitnessFailure, buildPropertiesFailure, interfacesFailure;

    rt::SystemFacts facts() const override;
    bool supports64Bit() const override;
    std::optional<QByteArray> buildProperties(qint64 maxBytes) const override;
    std::optional<std::vector<rt::NetworkInterface>> networkInterfaces() const override;
};

struct TestMemory final : rt::Memory {
    static constexpr qint64 megabyte = 1 << 20;

    rt::MemoryFigures current{100 * megabyte, 200 * megabyte, 10 * megabyte};
    int collections = 0;
    std::vector<double> imminences;
    Failure figuresFailure, collectFailure;

    rt::MemoryFigures figures() const override;
    void collect() override;
    void collectIfImminent(double imminence) override;
};

struct TestAudio final : rt::Audio {
    double level = 1;
    int stops = 0;
    Failure failure;

    double volume() const override { return level; }
    void setVolume(double volume) override;
    void stopAll() override;
};

struct TestShell final : rt::Shell {
    struct Link {
        QString address;
        QString window;
        bool operator==(const Link&) const = default;
    };
    struct SaveRequest {
        QString title;
        QString fileName;
        /// Call it to close the dialog, then advance the rig.
        PathChosen choose;
    };

    QString clipboard;
    std::vector<Link> opened;
    std::vector<SaveRequest> saveRequests;
    int settingsPanels = 0;
    Failure clipboardFailure, openFailure, saveDialogFailure;

    QString clipboardText() const override { return clipboard; }
    void setClipboardText(const QString& text) override;
    void open(const QString& address, const QString& window) override;
    void askWhereToSave(const QString& title, const QString& fileName, PathChosen chosen) override;
    void showSettingsPanel() override { ++settingsPanels; }
};

struct TestLifecycle final : rt::Lifecycle {
    bool awake = false;
    int quits = 0;
    Failure keepAwakeFailure;

    bool keepsAwake() const override { return awake; }
    void setKeepAwake(bool keepAwake) override;
    void quit() override { ++quits; }
};

struct TestPointer final : rt::Pointer {
    rt::PointerShape shape = rt::PointerShape::Arrow;
    bool hasGestures = true;
    Failure gesturesFailure;

    void setShape(rt::PointerShape newShape) override { shape = newShape; }
    bool supportsGestures() const override;
};

struct TestTextInput final : rt::TextInput {
    bool hasNativeFields = true;
    bool raisesForNativeFields = true;
    /// What the keyboard covers while it is shown.
    QRectF coveredArea;
    bool isShown = false;
    int requests = 0;
    rt::KeyboardHints lastHints;
    Failure showFailure, rectangleFailure;

    bool offersNativeFields() const override { return hasNativeFields; }
    bool showKeyboard(const rt::KeyboardHints& hints, bool forNativeField) override;
    void hideKeyboard() override { isShown = false; }
    QRectF keyboardRectangle() const override;
};

/// Answers calls from a table of functions; a name that is not in it fails.
struct TestFunctions {
    QHash<QString, std::function<rt::Value()>> functions;

    rt::Value run(const QString& name) const;
};

/// The page calls back through `rig.service<rt::PageBridge>().answer(name)`.
struct TestPage final : rt::HostPage, TestFunctions {
    /// Each as "name(first, second)".
    QStringList calls;
    QStringList commands;
    QStringList callbacks;

    rt::Value call(const QString& function, const rt::Arguments& arguments) override;
    void command(const QString& name, const QString& argument) override;
    void expose(const QString& callbackName) override { callbacks << callbackName; }
};

struct TestExtension final : rt::NativeExtension, TestFunctions {
    QStringList calls;

    rt::Value call(const QString& function) override;
};

/// A phone with no hosting page and no extension, until a test gives it one.
class TestDevice final : public rt::Device {
public:
    TestScreen& screen() override { return screen_; }
    TestSystem& system() override { return system_; }
    TestMemory& memory() override { return memory_; }
    TestAudio& audio() override { return audio_; }
    TestShell& shell() override { return shell_; }
    TestLifecycle& lifecycle() override { return lifecycle_; }
    TestPointer& pointer() override { return pointer_; }
    TestTextInput& textInput() override { return textInput_; }
    TestPage* page() override { return page_ ? &*page_ : nullptr; }
    TestExtension* extension(const QString& identifier) override;

    TestPage& hostInPage() { return page_.emplace(); }
    TestExtension& installExtension(const QString& identifier) { return extensions_[identifier]; }
    Failure extensionFailure;

private:
    TestScreen screen_;
    TestSystem system_;
    TestMemory memory_;
    TestAudio audio_;
    TestShell shell_;
    TestLifecycle lifecycle_;
    TestPointer pointer_;
    TestTextInput textInput_;
    std::optional<TestPage> page_;
    std::map<QString, TestExtension> extensions_;
};

} // namespace test
