/*
 * Joins the app's listeners, its stored data and the device's lifecycle. A close from outside runs
 * DEACTIVATE, a save, EXITING, a second save and then the quit request.
 */
#include "runtime/device/Application.h"

#include "runtime/core/Runtime.h"
#include "runtime/device/Device.h"
#include "runtime/storage/LocalObjects.h"

#include <QDir>
#include <pugixml.hpp>

namespace rt {

QString Application::descriptorValue(const QString& path) const {
    const QString file = QDir(runtime().platform().packageDirectory).filePath(descriptorFile);
    pugi::xml_document descriptor;
    if (!descriptor.load_file(QFile::encodeName(file).constData()))
        throw Error("The app descriptor cannot be read.");
    // The path starts below the root element. A missing element gives an empty node, whose text is
    // "".
    const pugi::xml_node element = descriptor.document_element().first_element_by_path(qUtf8Printable(path));
    return QString::fromUtf8(element.text().get()).trimmed();
}

IdleMode Application::idleMode() const {
    return deviceOf(*this).lifecycle().keepsAwake() ? IdleMode::KeepAwake : IdleMode::Normal;
}

void Application::setIdleMode(IdleMode mode) {
    deviceOf(*this).lifecycle().setKeepAwake(mode == IdleMode::KeepAwake);
}

void Application::exit() {
    // The flag is set before the event goes out, so a listener that calls exit() again returns
    // here.
    if (std::exchange(isExiting_, true))
        return;
    dispatch(Event::EXITING);
    // Saving comes after the event, so that data changed by its listeners is saved too.
    service<LocalObjects>().saveAll();
    deviceOf(*this).lifecycle().quit();
}

void Application::activate() {
    dispatch(Event::ACTIVATE);
}

void Application::deactivate() {
    dispatch(Event::DEACTIVATE);
    service<LocalObjects>().saveAll();
}

void Application::dismiss() {
    if (!isExiting_)
        deactivate();
    exit();
}

} // namespace rt
