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

const QString parentStyle = "parentStyle";

/// Adds the name, and tells whether it was not there before.
bool isNew(QSet<QString>& names, const QString& name) {
    const qsizetype before = names.size();
    names.insert(name);
    return names.size() > before;
}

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
    const Making making(*this, stylename);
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
    const Making making(*this, "custom " + stylename);
    const auto style = styleWithParents(&ComponentModel::getCustomObjectStyle, stylename);
    const auto object = instanceOf<rt::Object>(*this, style->attribute("classname"), args);
    ObjectUtils::copyPorpertiesByXML(*object, *style);
    return object;
}

ComponentFactory::Making::Making(ComponentFactory& factory, const QString& style) : making_(factory.making_) {
    // A style may name others for its parts (a background, a text field, an icon), which are made while it
    // is; a style that is among its own parts would be made without end.
    if (making_.contains(style))
        throw rt::Error(rt::format("The style {} is made as a part of itself: {}.", style,
                                   (making_.mid(making_.indexOf(style)) << style).join(" > ")));
    if (making_.size() >= maxParts)
        throw rt::Error(
            rt::format("The style {} has parts within parts more than {} deep.", making_.first(), maxParts));
    making_ << style;
}

rt::Ref<rt::Xml> ComponentFactory::styleWithParents(StyleLookup lookUp, const QString& stylename) {
    const auto style = (model().*lookUp)(stylename);
    if (!style)
        throw rt::Error(rt::format("There is no style named {}.", stylename));
    if (!style->hasAttribute(parentStyle))
        return style;

    // The style's own attributes win; what it lacks comes from its parents, nearest first. A loop of parents
    // ends before it comes back to the style.
    const QString parent = style->attribute(parentStyle);
    style->removeAttribute(parentStyle);
    if (parent == stylename)
        return style;
    QSet<QString> names;
    for (const auto& attribute : style->attributes())
        names.insert(attribute.name);
    for (const auto& [name, text] : *inherited(lookUp, parent)) {
        if (isNew(names, name))
            style->appendAttribute(name, text);
    }
    return style;
}

ComponentFactory::Attributes ComponentFactory::inherited(StyleLookup lookUp, const QString& stylename) {
    if (std::exchange(resolvedAt_, model().styleCount()) != model().styleCount())
        resolved_.clear();
    const QString kind = lookUp == &ComponentModel::getCustomObjectStyle ? "custom " : "";
    if (const auto known = resolved_.find(kind + stylename); known != resolved_.end())
        return *known;

    // A walk that meets a style walked before takes what that one found. Where that goes on past the styles
    // of this walk, it only adds their attributes once more, which are here already.
    auto attributes = std::make_shared<std::vector<rt::Xml::Attribute>>();
    QSet<QString> names{parentStyle};
    const auto take = [&](const std::vector<rt::Xml::Attribute>& more) {
        for (const auto& attribute : more) {
            if (isNew(names, attribute.name))
                attributes->push_back(attribute);
        }
    };
    QString name = stylename;
    for (QSet<QString> visited{name};;) {
        const auto element = (model().*lookUp)(name);
        if (!element)
            break;
        if (const auto known = resolved_.find(kind + name); name != stylename && known != resolved_.end()) {
            take(**known);
            break;
        }
        take(element->attributes());
        if (!element->hasAttribute(parentStyle))
            break;
        name = element->attribute(parentStyle);
        if (!isNew(visited, name))
            break;
    }
    return resolved_[kind + stylename] = std::move(attributes);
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
