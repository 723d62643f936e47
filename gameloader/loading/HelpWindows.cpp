/*
 * Opens, minimises and closes the help windows behind two buttons of the loading clip. A click
 * shows the existing window, or creates one if its style class is known, or else loads the module
 * and creates it on arrival. Each entry holds its own listeners, window and glow, and `close` is
 * the common way by which a window leaves its entry. Minimising only hides a window and makes its
 * button glow for a while.
 */
#include "gameloader/loading/HelpWindows.h"

#include "framework/effect/EffectColorType.h"
#include "framework/effect/EffectManager.h"
#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/ModuleLoader.h"
#include "framework/ui/ComponentFactory.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/ui/core/Component.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/input/MouseEvent.h"

#include <algorithm>

namespace gameloader {

namespace {

constexpr const char* windowModule = "18.png";
constexpr const char* minimiseEvent = "min";
/// The windows stand this far to the right of the middle.
constexpr double windowShift = 20;
constexpr rt::Millis glowDuration = 3000;

rt::Ref<rt::Dictionary> glowOptions() {
    return rt::Dictionary::create(
        {{"color", framework::EffectColorType::GOLD}, {"speed", 0.4}, {"blurWidth", 10}, {"intensity", 40}});
}

} // namespace

const HelpWindows::Kind HelpWindows::notice{.button = "notice",
                                            .styleClass = "notice.NoticeStyle",
                                            .stylename = "notice.NoticeFrame",
                                            .size = {635, 427},
                                            .needsLoad = true};
const HelpWindows::Kind HelpWindows::doctor{.button = "doctor",
                                            .styleClass = "doctor.DoctorStyle",
                                            .stylename = "doctor.DoctorFrame",
                                            .size = {546, 410},
                                            .needsLoad = false};

// Both buttons must exist in the clip under the names in their kinds, as they are used later
// without a test.
HelpWindows::HelpWindows(rt::Sprite& screen, const rt::MovieClip& loadingClip)
    : screen_(&screen), entries_{Entry{notice, loadingClip.getChildByName(notice.button)},
                                 Entry{doctor, loadingClip.getChildByName(doctor.button)}} {}

void HelpWindows::construct() {
    for (Entry& entry : entries_) {
        // The listeners are stored so that the same ones can be removed later. They refer to their
        // entry by reference, so the entries must stay in place, as they do in this fixed array.
        entry.onClick = {this, [this, &entry] { open(entry); }};
        entry.onMinimise = {this, [this, &entry] { minimise(entry); }};
        // A window that disposes of itself also empties its entry, so the next click creates a new
        // one.
        entry.onDispose = {this, [&entry] { close(entry); }};
        entry.button->addEventListener(rt::MouseEvent::CLICK, entry.onClick);
    }
}

void HelpWindows::centreIn(QSizeF stageSize) {
    for (const Entry& entry : entries_) {
        // On a stage of 1200 by 700, the notice window of 635 by 427 has margins of 282.5 and
        // 136.5, and so stands at 302.5, 136.5.
        const QSizeF margin = (stageSize - entry.kind.size) / 2;
        if (entry.window)
            entry.window->setPosition(margin.width() + windowShift, margin.height());
    }
}

bool HelpWindows::covers(QPointF point) const {
    return std::ranges::any_of(entries_, [point](const Entry& entry) {
        return entry.button->hitTestPoint(point.x(), point.y()) ||
               (entry.window && entry.window->hitTestPoint(point.x(), point.y()));
    });
}

void HelpWindows::dispose() {
    // `onModuleArrived` tests this, so a module that arrives after disposal opens nothing.
    screen_ = nullptr;
    for (Entry& entry : entries_) {
        entry.button->removeEventListener(rt::MouseEvent::CLICK, entry.onClick);
        close(entry);
    }
}

void HelpWindows::open(Entry& entry) {
    // The other window is disposed of even if it was minimised. Only this entry's own window can
    // be brought back as it was.
    for (Entry& other : entries_) {
        if (&other != &entry)
            close(other);
    }
    if (entry.window) {
        entry.window->setVisible(true);
    } else if (registerStyle(entry.kind)) {
        createWindow(entry);
    } else {
        singleton<framework::LoaderManagerII>().load(
            singleton<framework::ComponentSetting>().getProjectSourcePath(windowModule),
            framework::LoaderInfo::MODULE_LOADER, framework::LoaderPriority::Priority_8,
            {this, [this, &entry] { onModuleArrived(entry); }});
    }
}

void HelpWindows::onModuleArrived(Entry& entry) {
    if (!screen_)
        return;
    // Further clicks may have been made during the load. Closing everything first, this entry
    // included, keeps one window open and loses no reference to an earlier one.
    std::ranges::for_each(entries_, close);
    registerStyle(entry.kind);
    createWindow(entry);
}

bool HelpWindows::registerStyle(const Kind& kind) {
    if (!framework::ModuleLoader::hasDefinition(domain(), kind.styleClass))
        return false;
    // The instance is not kept. `createWindow` afterwards looks the style up by its `stylename`.
    framework::ModuleLoader::getDefinition(domain(), kind.styleClass)->instantiate();
    return true;
}

void HelpWindows::createWindow(Entry& entry) {
    auto& factory = singleton<framework::ComponentFactory>();
    // Without a registered style no window is made and the entry stays empty, so a later click
    // tries again.
    if (!factory.model().getComonentStyle(entry.kind.stylename))
        return;
    entry.window = factory.creatComponentByStylename(entry.kind.stylename).as<rt::DisplayObject>();
    // The window is held as a plain display object, so `load` is called by name.
    if (entry.kind.needsLoad)
        entry.window->call("load");
    entry.window->addEventListener(framework::Component::DISPOSE, entry.onDispose);
    entry.window->addEventListener(minimiseEvent, entry.onMinimise);
    screen_->addChild(entry.window);
}

void HelpWindows::close(Entry& entry) {
    // The entry is emptied before anything else, so a nested or repeated call finds no window and
    // returns.
    const auto window = std::exchange(entry.window, nullptr);
    if (!window)
        return;
    window->removeEventListener(framework::Component::DISPOSE, entry.onDispose);
    window->removeEventListener(minimiseEvent, entry.onMinimise);
    const auto component = window.as<framework::Component>();
    // When the window's own dispose event led here, the component may already be marked as dead
    // and must not be disposed of twice.
    if (!component || !component->isDie)
        framework::ObjectUtils::disposeObject(window);
}

void HelpWindows::minimise(Entry& entry) {
    entry.window->setVisible(false);
    // Ending the earlier glow also cancels its timer. Otherwise a window minimised again after
    // 2000 ms would lose its new glow 1000 ms later.
    endGlow(entry);
    entry.glow = singleton<framework::EffectManager>().creatEffect(
        framework::EffectTypes::ALPHA_SHINER_ANIMATION, entry.button, {glowOptions()});
    entry.glow->play();
    entry.glowEnd = after(glowDuration, [this, &entry] { endGlow(entry); });
}

void HelpWindows::endGlow(Entry& entry) {
    entry.glowEnd.cancel();
    // Taking the glow out first lets this run on an entry that has none, as at the first
    // minimising.
    if (const auto glow = std::exchange(entry.glow, nullptr)) {
        glow->stop();
        singleton<framework::EffectManager>().removeEffect(glow);
    }
}

} // namespace gameloader
