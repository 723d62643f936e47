/*
 * Turns the XML of a component set into registries that are searched by style name.
 * addComponentSet runs one pass for each kind of element, and the passes for sets, styles and
 * bitmapData also note their elements in an index kept per set name. getComponentConfig and
 * deleteComponentConfig work on that index alone, so a deletion there leaves the registries as
 * they were.
 */
#include "framework/ui/ComponentModel.h"

#include "framework/CodeUnit.h"
#include "framework/ui/ComponentFactory.h"
#include "framework/utils/ClassUtils.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/core/DefineClass.h"

// Hands a Config over as a list of two items, the set name first and the element second.
template <>
struct rt::Convert<framework::ComponentModel::Config> {
    static constexpr const char* typeName = "List";
    static Value wrap(const framework::ComponentModel::Config& config) {
        return List::create({config.setName, config.element});
    }
};

namespace framework {

namespace {
const auto registration = rt::defineClass<ComponentModel>(codeUnit, "com.fennick.ui.ComponentModel")
                              .constructor()
                              .property("allTipStyles", &ComponentModel::allTipStyles)
                              .property("loadedComponentSet", &ComponentModel::loadedComponentSet)
                              .method("addComponentSet", &ComponentModel::addComponentSet)
                              .method("addBitmapSet", &ComponentModel::addBitmapSet)
                              .method("getBitmapSet", &ComponentModel::getBitmapSet)
                              .method("getComonentStyle", &ComponentModel::getComonentStyle)
                              .method("getCustomObjectStyle", &ComponentModel::getCustomObjectStyle)
                              .method("getSet", &ComponentModel::getSet)
                              .method("getComponentConfig", &ComponentModel::getComponentConfig)
                              .method("deleteComponentConfig", &ComponentModel::deleteComponentConfig);
} // namespace

void ComponentModel::addComponentSet(const rt::Xml& componentSet) {
    const QString name = componentSet.attribute("name");
    if (loadedComponentSet_->contains(name))
        return;
    // The index is registered before anything is parsed, so a set that throws halfway still counts
    // as added, and a second call with its name parses nothing.
    const auto index = rt::Dictionary::create();
    loadedComponentSet_->insert(name, index);

    parseSets(componentSet, *index);
    parseStyles(componentSet.descendants("component"), componentStyle_, *index);
    parseStyles(componentSet.descendants("custom"), customObjectStyle_, *index);
    parseTips(componentSet);
    parseBitmaps(componentSet, *index);
}

void ComponentModel::addBitmapSet(const QString& classpath, const rt::Ref<rt::Xml>& tagData) {
    bitmapSets_.insert(classpath, tagData);
}

void ComponentModel::parseSets(const rt::Xml& componentSet, rt::Dictionary& index) {
    for (const auto& element : componentSet.descendants("set")) {
        const QString type = element->attribute("type");
        rt::Arguments args = ComponentFactory::asArguments(element->attribute("args"));
        // This type takes its numbers as one list: "1,0,0" becomes a single argument holding three
        // items, where another type would get three arguments.
        if (type == ClassUtils::COLOR_MATIX_FILTER)
            args = {rt::List::create(args)};

        const auto object = singleton<ClassUtils>().CreatInstance(type, args);
        ObjectUtils::copyPorpertiesByXML(*object, *element);
        // A repeated name is no error here, unlike in parseStyles: the later object replaces the
        // earlier one.
        styleSets_.insert(element->attribute("stylename"), object);
        index.insert(element->attribute("stylename"), element);
    }
}

void ComponentModel::parseStyles(const std::vector<rt::Ref<rt::Xml>>& elements, Styles& styles,
                                 rt::Dictionary& index) {
    for (const auto& element : elements) {
        const QString stylename = element->attribute("stylename");
        // Checked before the inserts, so that elements and names stay in step when this throws.
        // The registry spans all sets, so a name from an earlier set clashes too, but a component
        // style and a custom style may share one.
        if (styles.elements.contains(stylename))
            throw rt::Error("样式重名。。。请注意检查!!!!!!!!" + stylename);
        styles.elements.insert(stylename, element);
        styles.names << stylename;
        index.insert(stylename, element);
    }
}

void ComponentModel::parseTips(const rt::Xml& componentSet) {
    const auto tips = componentSet.child("tips");
    if (!tips)
        return;
    // Items are not trimmed. "a,b" from one set and "b,c" from the next leave a, b, c, since the
    // first occurrence is kept.
    allTipStyles_ += tips->attribute("alltips").split(u',');
    allTipStyles_.removeDuplicates();
}

void ComponentModel::parseBitmaps(const rt::Xml& componentSet, rt::Dictionary& index) {
    for (const auto& element : componentSet.descendants("bitmapData")) {
        const QString link = element->attribute("resourceLink");
        addBitmapSet(link, element);
        // Written into the element itself, so that it carries its link under the same attribute as
        // the styles do.
        element->setAttribute("stylename", link);
        index.insert(link, element);
    }
    // Runs second on the same registry, so a bitmap replaces a bitmapData that has the same link.
    // These elements are not put in the index.
    for (const auto& element : componentSet.descendants("bitmap"))
        addBitmapSet(element->attribute("resourceLink"), element);
}

std::optional<ComponentModel::Config> ComponentModel::getComponentConfig(const QString& stleName) const {
    // Stops at the first set that holds the name, even if another set holds it too.
    for (const QString& setName : loadedComponentSet_->keys()) {
        const rt::Value index = loadedComponentSet_->value(setName);
        if (index.has(stleName))
            return Config{setName, index.get(stleName).as<rt::Xml>()};
    }
    return std::nullopt;
}

std::optional<ComponentModel::Config> ComponentModel::deleteComponentConfig(const QString& stleName) {
    const auto config = getComponentConfig(stleName);
    // Only the set that was found loses its entry. The same name in another set stays, and a
    // further call would find it.
    if (config)
        loadedComponentSet_->value(config->setName).as<rt::Dictionary>()->remove(stleName);
    return config;
}

} // namespace framework
