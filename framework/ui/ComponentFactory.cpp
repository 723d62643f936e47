/*
 * Makes components, bitmaps, custom objects and filters from the names in the model's style
 * sheets. `creat` lets `kindOf` decide what a name stands for and passes it to the maker of that
 * kind. For component and custom styles, the parent styles are merged in, the class is
 * instantiated and the merged attributes are copied on to the object. `creatPart` adds checks
 * against endless nesting, for which `making_` and `partDepth_` hold the state. Components are
 * also registered by id until `removeComponent` takes them out.
 */
#include "framework/ui/ComponentFactory.h"

#include "framework/CodeUnit.h"
#include "framework/instance/ComponentGroupManager.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/ui/core/Component.h"
#include "framework/ui/image/CustomBitmap.h"
#include "framework/utils/ClassUtils.h"
#include "framework/utils/ObjectUtils.h"
#include "framework/utils/StringUtils.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Filters.h"

#include <QScopeGuard>

namespace framework {

namespace {

const auto registration =
    rt::defineClass<ComponentFactory>(codeUnit, "com.fennick.ui.ComponentFactory")
        .singleton("Instance")
        .staticMethod("parasArgs", &ComponentFactory::parasArgs)
        .property("model", &ComponentFactory::model)
        .property("componentID", &ComponentFactory::componentID)
        .method("setup", &ComponentFactory::setup)
        .method("creat", &ComponentFactory::creat)
        .method("creatComponentByStylename", &ComponentFactory::creatComponentByStylename)
        .method("creatCustomObject", &ComponentFactory::creatCustomObject)
        .method("createComponentGroupByStylename", &ComponentFactory::createComponentGroupByStylename)
        .method("creatBitmap", &ComponentFactory::creatBitmap)
        .method("creatBitmapData", &ComponentFactory::creatBitmapData)
        .method("creatFrameFilters", &ComponentFactory::creatFrameFilters)
        .method("creatFilters", &ComponentFactory::creatFilters)
        .method("getComponentByID", &ComponentFactory::getComponentByID)
        .method("removeComponent", &ComponentFactory::removeComponent);

/// Custom styles have names of their own, beside those of component styles.
const QString customKey = "custom ";
/// Deeper than any screen puts its parts.
constexpr int maxPartDepth = 32;

template <class T>
rt::Ref<T> instanceOf(const rt::Object& maker, const QString& classname, const rt::Arguments& args = {}) {
    return rt::fromValue<rt::Ref<T>>(maker.singleton<ClassUtils>().CreatInstance(classname, args));
}

} // namespace

void ComponentFactory::construct() {
    model_ = make<ComponentModel>();
    // Class names are looked up in the domain this factory belongs to.
    singleton<ClassUtils>().uiSourceDomain = &domain();
}

// Empty items are kept, so that positions stay meaningful: `a,,b` gives three items, and an empty
// text gives one, not none.
QStringList ComponentFactory::parasArgs(const QString& args) {
    QStringList items = args.split(u',');
    for (QString& item : items)
        item = StringUtils::trim(item);
    return items;
}

rt::Arguments ComponentFactory::asArguments(const QString& args) {
    const QStringList items = parasArgs(args);
    return {items.begin(), items.end()};
}

// The order settles names that are listed more than once: a component style wins over a bitmap,
// and a bitmap over a custom style. A bitmap data class needs no entry to count as a bitmap, and
// whatever is left is taken for a class name.
ComponentFactory::Kind ComponentFactory::kindOf(const QString& name) const {
    if (model_->getComonentStyle(name))
        return Kind::Component;
    if (model_->getBitmapSet(name) || singleton<ClassUtils>().classIsBitmapData(name))
        return Kind::Bitmap;
    if (model_->getCustomObjectStyle(name))
        return Kind::Custom;
    return Kind::Class;
}

// Only a plain class receives `args`; the makers for styles and bitmaps are called without them.
rt::Ref<rt::Object> ComponentFactory::creat(const QString& stylename, const rt::Arguments& args) {
    switch (kindOf(stylename)) {
    case Kind::Component:
        return creatComponentByStylename(stylename);
    case Kind::Bitmap:
        return creatBitmap(stylename);
    case Kind::Custom:
        return creatCustomObject(stylename);
    case Kind::Class:
        break;
    }
    return instanceOf<rt::Object>(*this, stylename, args);
}

rt::Ref<rt::Object> ComponentFactory::creatPart(const QString& stylename) {
    // A style that is among its own parts would be made without end. That is what the links of a sheet can
    // do; a component's own code may well make another of its style while it is made, as a tree's nodes do.
    const Kind kind = kindOf(stylename);
    // Has to match the text that the two style makers give to `Making`, bare for a component and
    // prefixed for a custom style, so that equal names of different kinds are not taken for a
    // loop.
    const QString making = kind == Kind::Custom ? customKey + stylename : stylename;
    const bool isStyle = kind == Kind::Component || kind == Kind::Custom;
    // If A has a part B and B has a part A, the search finds A at the start of the list, and the
    // message shows A > B > A. Bitmaps and plain classes are exempt.
    if (const qsizetype at = making_.lastIndexOf(making); isStyle && at >= 0)
        throw rt::Error(rt::format("The style {} is made as a part of itself: {}.", making,
                                   (making_.mid(at) << making).join(" > ")));
    // Stops nesting that the search by name lets through; a part asked for while 32 are still
    // being made is refused.
    if (partDepth_ >= maxPartDepth)
        throw rt::Error(rt::format("The style {} has parts within parts more than {} deep.", making_.value(0),
                                   maxPartDepth));
    ++partDepth_;
    // The count also falls when `creat` throws, so a failed part does not use up depth for later
    // ones.
    const auto partMade = qScopeGuard([this] { --partDepth_; });
    return creat(stylename);
}

rt::Ref<rt::Object> ComponentFactory::creatComponentByStylename(const QString& stylename,
                                                                const rt::Arguments& args) {
    const Making making(*this, stylename);
    const auto style = parentStyles_.merged(*model_, ParentStyles::Registry::Components, stylename);
    const QString classname = style->attribute("classname");
    const auto component = instanceOf<rt::Object>(*this, classname, args);

    // The same number becomes the object's `id` and its key in the registry, so `removeComponent`
    // can be called with the id the object carries. Both are in place before the style's
    // attributes are copied.
    const int id = componentID();
    component->set("id", id);
    allComponents_.insert(id, component);

    // Only classes that ClassUtils knows as components are asked to bracket their changes; the
    // style may name another class, which gets its attributes one by one.
    const bool batched = ClassUtils::classIsComponent(classname);
    if (batched)
        component->call("beginChanges");
    ObjectUtils::copyPorpertiesByXML(*component, *style);
    if (batched)
        component->call("commitChanges");
    return component;
}

// Unlike a component, the object gets no id and no entry in the registry, so there is nothing to
// remove afterwards.
rt::Ref<rt::Object> ComponentFactory::creatCustomObject(const QString& stylename, const rt::Arguments& args) {
    const Making making(*this, customKey + stylename);
    const auto style = parentStyles_.merged(*model_, ParentStyles::Registry::Customs, stylename);
    const auto object = instanceOf<rt::Object>(*this, style->attribute("classname"), args);
    ObjectUtils::copyPorpertiesByXML(*object, *style);
    return object;
}

// Works as a switch: if the group is already open, the call disposes of it and answers that
// disposed window, without making a new one. The unnamed flag has no effect.
rt::Ref<Component> ComponentFactory::createComponentGroupByStylename(const QString& stylename, bool,
                                                                     const rt::Arguments& args) {
    auto& groups = singleton<ComponentGroupManager>();
    if (const auto open = groups.getInstanceByKey(stylename)) {
        open->dispose();
        return open;
    }
    const auto window = rt::fromValue<rt::Ref<Component>>(creatComponentByStylename(stylename, args));
    // A window without groups is refused before it is added; the message asks for `groups()` to be
    // overridden.
    if (window->groups().isEmpty())
        throw rt::Error("该实例没有分配组，请重载groups().");
    groups.addGroups(stylename, window);
    return window;
}

bool ComponentFactory::isBitmapData(const rt::Xml& element) const {
    return element.name() == singleton<ComponentSetting>().BITMAPDATA_TAG_NAME;
}

rt::Ref<rt::Bitmap> ComponentFactory::creatBitmap(const QString& classname) {
    const auto element = model_->getBitmapSet(classname);
    if (!element)
        return creatUnlistedBitmap(classname);

    rt::Ref<rt::Bitmap> bitmap;
    // The element's tag tells what the class is: bitmap data has to be wrapped in a bitmap, while
    // any other tag means the class is a bitmap itself. The element's attributes are copied on to
    // either.
    if (isBitmapData(*element)) {
        bitmap = make<CustomBitmap>(creatBitmapData(classname), rt::PixelSnapping::Auto,
                                    element->attribute("smoothing") == u"true");
    } else {
        bitmap = instanceOf<rt::Bitmap>(*this, classname);
    }
    ObjectUtils::copyPorpertiesByXML(*bitmap, *element);
    return bitmap;
}

// Answers null for a name that has no class.
rt::Ref<rt::Bitmap> ComponentFactory::creatUnlistedBitmap(const QString& classname) {
    if (!singleton<ClassUtils>().uiSourceDomain->hasDefinition(classname))
        return nullptr;
    const auto bitmap = make<CustomBitmap>(instanceOf<rt::BitmapData>(*this, classname, {0, 0}));

    // The size is read back from the finished bitmap, since zeros were passed to its constructor.
    // Once the entry is added, later calls find the name in the model and do not come here again.
    const auto element = rt::Xml::create("bitmapData");
    element->setAttribute("resourceLink", classname);
    element->setAttribute("width", rt::toText(bitmap->width()));
    element->setAttribute("height", rt::toText(bitmap->height()));
    model_->addBitmapSet(classname, element);
    return bitmap;
}

// An unlisted name gives null here, without the search for a class that `creatBitmap` makes.
rt::Ref<rt::BitmapData> ComponentFactory::creatBitmapData(const QString& classname) {
    const auto element = model_->getBitmapSet(classname);
    if (!element)
        return nullptr;
    // The bitmap is made only to get at its pixels.
    if (!isBitmapData(*element))
        return instanceOf<rt::Bitmap>(*this, classname)->bitmapData();
    const auto side = [&](const char* name) { return rt::Value(element->attribute(name)).toInt(); };
    return instanceOf<rt::BitmapData>(*this, classname, {side("width"), side("height")});
}

// Commas part the frames and bars part the filters of one frame: `null,glow,glow|dark` gives an
// empty frame, one with a single filter and one with two.
FrameFilters ComponentFactory::creatFrameFilters(const QString& filterString) const {
    FrameFilters frames;
    for (const QString& item : parasArgs(filterString))
        frames.push_back(item == u"null" ? rt::Filters() : creatFilters(item));
    return frames;
}

rt::Filters ComponentFactory::creatFilters(const QString& filtersStyle) const {
    rt::Filters filters;
    // Names are looked up exactly as they stand between the bars, so spaces around a bar become
    // part of the name.
    for (const QString& name : filtersStyle.split(u'|'))
        filters.push_back(model_->getSet(name).as<rt::BitmapFilter>());
    return filters;
}

void ComponentFactory::removeComponent(int componentid) {
    // Held until the registry is in order again, as this may be the last reference.
    const rt::Ref<rt::Object> removed = allComponents_.take(componentid);
}

} // namespace framework
