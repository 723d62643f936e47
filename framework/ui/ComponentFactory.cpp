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

template <class T>
rt::Ref<T> instanceOf(const rt::Object& maker, const QString& classname, const rt::Arguments& args = {}) {
    return rt::fromValue<rt::Ref<T>>(maker.singleton<ClassUtils>().CreatInstance(classname, args));
}

} // namespace

void ComponentFactory::construct() {
    model_ = make<ComponentModel>();
    singleton<ClassUtils>().uiSourceDomain = &domain();
}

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

rt::Ref<rt::Object> ComponentFactory::creat(const QString& stylename, const rt::Arguments& args) {
    if (model_->getComonentStyle(stylename))
        return creatComponentByStylename(stylename);
    if (model_->getBitmapSet(stylename) || singleton<ClassUtils>().classIsBitmapData(stylename))
        return creatBitmap(stylename);
    if (model_->getCustomObjectStyle(stylename))
        return creatCustomObject(stylename);
    return instanceOf<rt::Object>(*this, stylename, args);
}

rt::Ref<rt::Object> ComponentFactory::creatComponentByStylename(const QString& stylename,
                                                                const rt::Arguments& args) {
    const auto style = styleWithParents(&ComponentModel::getComonentStyle, stylename);
    const QString classname = style->attribute("classname");
    const auto component = instanceOf<rt::Object>(*this, classname, args);

    const int id = componentID();
    component->set("id", id);
    allComponents_.insert(id, component);

    const bool batched = ClassUtils::classIsComponent(classname);
    if (batched)
        component->call("beginChanges");
    ObjectUtils::copyPorpertiesByXML(*component, *style);
    if (batched)
        component->call("commitChanges");
    return component;
}

rt::Ref<rt::Object> ComponentFactory::creatCustomObject(const QString& stylename, const rt::Arguments& args) {
    const auto style = styleWithParents(&ComponentModel::getCustomObjectStyle, stylename);
    const auto object = instanceOf<rt::Object>(*this, style->attribute("classname"), args);
    ObjectUtils::copyPorpertiesByXML(*object, *style);
    return object;
}

rt::Ref<rt::Xml> ComponentFactory::styleWithParents(StyleLookup lookUp, const QString& stylename) const {
    const auto style = (model().*lookUp)(stylename);
    if (!style)
        throw rt::Error(rt::format("There is no style named {}.", stylename));

    // A parent's own parentStyle comes along with its other attributes, which carries the chain on.
    QStringList visited{stylename};
    while (style->hasAttribute("parentStyle")) {
        const QString parent = style->attribute("parentStyle");
        style->removeAttribute("parentStyle");
        if (visited.contains(parent))
            break;
        visited << parent;
        ObjectUtils::combineXML(style, (model().*lookUp)(parent));
    }
    return style;
}

rt::Ref<Component> ComponentFactory::createComponentGroupByStylename(const QString& stylename, bool,
                                                                     const rt::Arguments& args) {
    auto& groups = singleton<ComponentGroupManager>();
    if (const auto open = groups.getInstanceByKey(stylename)) {
        open->dispose();
        return open;
    }
    const auto window = rt::fromValue<rt::Ref<Component>>(creatComponentByStylename(stylename, args));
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
    if (isBitmapData(*element)) {
        bitmap = make<CustomBitmap>(creatBitmapData(classname), rt::PixelSnapping::Auto,
                                    element->attribute("smoothing") == u"true");
    } else {
        bitmap = instanceOf<rt::Bitmap>(*this, classname);
    }
    ObjectUtils::copyPorpertiesByXML(*bitmap, *element);
    return bitmap;
}

rt::Ref<rt::Bitmap> ComponentFactory::creatUnlistedBitmap(const QString& classname) {
    if (!singleton<ClassUtils>().uiSourceDomain->hasDefinition(classname))
        return nullptr;
    const auto bitmap = make<CustomBitmap>(instanceOf<rt::BitmapData>(*this, classname, {0, 0}));

    const auto element = rt::Xml::create("bitmapData");
    element->setAttribute("resourceLink", classname);
    element->setAttribute("width", rt::toText(bitmap->width()));
    element->setAttribute("height", rt::toText(bitmap->height()));
    model_->addBitmapSet(classname, element);
    return bitmap;
}

rt::Ref<rt::BitmapData> ComponentFactory::creatBitmapData(const QString& classname) {
    const auto element = model_->getBitmapSet(classname);
    if (!element)
        return nullptr;
    if (!isBitmapData(*element))
        return instanceOf<rt::Bitmap>(*this, classname)->bitmapData();
    const auto side = [&](const char* name) { return rt::Value(element->attribute(name)).toInt(); };
    return instanceOf<rt::BitmapData>(*this, classname, {side("width"), side("height")});
}

FrameFilters ComponentFactory::creatFrameFilters(const QString& filterString) const {
    FrameFilters frames;
    for (const QString& item : parasArgs(filterString))
        frames.push_back(item == u"null" ? rt::Filters() : creatFilters(item));
    return frames;
}

rt::Filters ComponentFactory::creatFilters(const QString& filtersStyle) const {
    rt::Filters filters;
    for (const QString& name : filtersStyle.split(u'|'))
        filters.push_back(model_->getSet(name).as<rt::BitmapFilter>());
    return filters;
}

void ComponentFactory::removeComponent(int componentid) {
    // Held until the registry is in order again, as this may be the last reference.
    const rt::Ref<rt::Object> removed = allComponents_.take(componentid);
}

} // namespace framework
