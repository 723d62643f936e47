#include "tests/support/TestDevice.h"

#include "runtime/core/Conversions.h"
#include "runtime/core/Error.h"
#include "runtime/core/Object.h"

namespace test {

void Failure::check() const {
    if (!message_.isEmpty())
        throw rt::Error(message_);
}

rt::ScreenFacts TestScreen::facts() const {
    factsFailure.check();
    return screenFacts;
}

rt::ScreenAreas TestScreen::areas() const {
    areasFailure.check();
    return {QRectF(QPointF(), screenFacts.resolution), safeArea};
}

std::optional<rt::Context3DReport> TestScreen::probe3D() {
    probeFailure.check();
    return context3D;
}

rt::SystemFacts TestSystem::facts() const {
    factsFailure.check();
    return systemFacts;
}

bool TestSystem::supports64Bit() const {
    bitnessFailure.check();
    return is64Bit;
}

std::optional<QByteArray> TestSystem::buildProperties(qint64 maxBytes) const {
    buildPropertiesFailure.check();
    return buildPropertiesFile ? std::optional(buildPropertiesFile->left(maxBytes)) : std::nullopt;
}

std::optional<std::vector<rt::NetworkInterface>> TestSystem::networkInterfaces() const {
    interfacesFailure.check();
    return interfaces;
}

rt::MemoryFigures TestMemory::figures() const {
    figuresFailure.check();
    return current;
}

void TestMemory::collect() {
    collectFailure.check();
    ++collections;
}

void TestMemory::collectIfImminent(double imminence) {
    collectFailure.check();
    imminences.push_back(imminence);
}

void TestAudio::setVolume(double volume) {
    failure.check();
    level = volume;
}

void TestAudio::stopAll() {
    failure.check();
    ++stops;
}

void TestShell::setClipboardText(const QString& text) {
    clipboardFailure.check();
    clipboard = text;
}

void TestShell::open(const QString& address, const QString& window) {
    openFailure.check();
    opened.push_back({address, window});
}

void TestShell::askWhereToSave(const QString& title, const QString& fileName, PathChosen chosen) {
    saveDialogFailure.check();
    saveRequests.push_back({title, fileName, std::move(chosen)});
}

void TestLifecycle::setKeepAwake(bool keepAwake) {
    keepAwakeFailure.check();
    awake = keepAwake;
}

bool TestPointer::supportsGestures() const {
    gesturesFailure.check();
    return hasGestures;
}

bool TestTextInput::showKeyboard(const rt::KeyboardHints& hints, bool forNativeField) {
    showFailure.check();
    ++requests;
    lastHints = hints;
    isShown = raisesForNativeFields || !forNativeField;
    return isShown;
}

QRectF TestTextInput::keyboardRectangle() const {
    rectangleFailure.check();
    return isShown ? coveredArea : QRectF();
}

rt::Value TestFunctions::run(const QString& name) const {
    if (!functions.contains(name))
        throw rt::Error("No function " + name);
    return functions[name]();
}

rt::Value TestPage::call(const QString& function, const rt::Arguments& arguments) {
    QStringList texts;
    for (const rt::Value& argument : arguments)
        texts << argument.toString();
    calls << rt::format("{}({})", function, texts.join(", "));
    return run(function);
}

void TestPage::command(const QString& name, const QString& argument) {
    commands << rt::format("{}({})", name, argument);
}

rt::Value TestExtension::call(const QString& function) {
    calls << function;
    return run(function);
}

TestExtension* TestDevice::extension(const QString& identifier) {
    extensionFailure.check();
    const auto found = extensions_.find(identifier);
    return found == extensions_.end() ? nullptr : &found->second;
}

} // namespace test
