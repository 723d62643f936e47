/*
 * Learns through a callback of the hosting page whether a desktop client is present, and can ask
 * that page to return to the login. Until the page has answered, isDesktop is false, the same as
 * for a plain browser.
 */
#include "gameloader/manager/DesktopManager.h"

#include "gameloader/CodeUnit.h"
#include "runtime/core/DefineClass.h"
#include "runtime/device/PageBridge.h"

namespace gameloader {

namespace {

const auto registration = rt::defineClass<DesktopManager>(codeUnit, "manager.DesktopManager")
                              .singleton("Instance")
                              .property("desktopType", &DesktopManager::desktopType)
                              .property("isDesktop", &DesktopManager::isDesktop)
                              .method("checkIsDesktop", &DesktopManager::checkIsDesktop)
                              .method("backToLogin", &DesktopManager::backToLogin);

} // namespace

void DesktopManager::checkIsDesktop() {
    auto& page = service<rt::PageBridge>();
    // The callback is registered before the question, so that an answer given during the call is
    // not lost.
    page.addCallback("SetIsDesktop", {this, [this] { desktopType_ = 1; }});
    page.callPage("IsDesktop");
}

void DesktopManager::backToLogin() {
    service<rt::PageBridge>().callPage("WindowReturn");
}

} // namespace gameloader
