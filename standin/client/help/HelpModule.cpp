// The code of the module "18.png": the loading screen's notice and doctor windows. All of it is reached by
// name.

#include "framework/ui/ComponentFactory.h"
#include "framework/ui/core/Component.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/core/DefineClass.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace standin {
namespace {

constexpr const char* codeUnit = "standin.help";

/// A window that is one clip, with a button to minimise it and one to close it.
class HelpFrame : public framework::Component {
public:
    void setSkin(const QString& className) {
        skin_ = domain().getDefinition(className)->instantiate().as<rt::MovieClip>();
        addChild(skin_);
        onClick("minimise", {this, [this] { dispatch("min"); }});
        onClick("close", {this, [this] { dispose(); }});
    }

    void dispose() override {
        framework::ObjectUtils::release(skin_);
        Component::dispose();
    }

protected:
    rt::Ref<rt::MovieClip> skin_;

private:
    void onClick(const char* button, const rt::Listener& listener) {
        skin_->getChildByName(button)->addEventListener(rt::MouseEvent::CLICK, listener);
    }
};

/// The window that tells the news.
class NoticeFrame final : public HelpFrame {
public:
    void load() {
        const auto body = skin_->child<rt::TextField>("body");
        body->setSelectable(false);
        body->setText("The gates are open, and the road to the castle is clear.\n\n"
                      "This is a demonstration world: new characters last until its server stops.\n\n"
                      "While you wait, the gardeners would welcome a hand with the gophers.");
    }
};

void addWindowStyle(const rt::Object& caller, const char* stylename, const char* classname,
                    const char* skin) {
    const QString style =
        rt::format(R"(<style name="{}"><component stylename="{}" classname="{}" skin="{}"/></style>)",
                   stylename, stylename, classname, skin);
    caller.singleton<framework::ComponentFactory>().setup(*rt::Xml::parse(style));
}

/// Making one registers the notice window's style.
class NoticeStyle final : public rt::Object {
    void construct() override {
        addWindowStyle(*this, "notice.NoticeFrame", "notice.NoticeFrame", "asset.notice.Window");
    }
};

/// Making one registers the doctor window's style.
class DoctorStyle final : public rt::Object {
    void construct() override {
        addWindowStyle(*this, "doctor.DoctorFrame", "help.HelpFrame", "asset.doctor.Window");
    }
};

const auto helpFrame = rt::defineClass<HelpFrame, framework::Component>(codeUnit, "help.HelpFrame")
                           .constructor()
                           .property("skin", nullptr, &HelpFrame::setSkin);
const auto noticeFrame = rt::defineClass<NoticeFrame, HelpFrame>(codeUnit, "notice.NoticeFrame")
                             .constructor()
                             .method("load", &NoticeFrame::load);
const auto noticeStyle = rt::defineClass<NoticeStyle>(codeUnit, "notice.NoticeStyle").constructor();
const auto doctorStyle = rt::defineClass<DoctorStyle>(codeUnit, "doctor.DoctorStyle").constructor();

} // namespace
} // namespace standin
