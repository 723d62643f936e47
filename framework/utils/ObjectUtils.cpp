/*
 * Copies, encodes and measures objects whose types are known only at run time, mostly by walking
 * the member descriptions of their classes. Values move between objects by member name, or between
 * an object and the attributes of an XML element. encode gathers name and value pairs through
 * propertiesOf, escapes them into markup and parses that into an element; copyPorpertiesByXML goes
 * the other way and sets attributes on an object. The registration also wraps functions whose C++
 * signatures do not suit a call by name.
 */
#include "framework/utils/ObjectUtils.h"

#include "framework/CodeUnit.h"
#include "framework/instance/IManualSize.h"
#include "framework/ui/core/Component.h"
#include "framework/ui/tip/IManualTipTargetSize.h"
#include "runtime/core/DefineClass.h"
#include "runtime/storage/Serialization.h"

namespace framework {

namespace {

/// A type description as plain data: the class's name, and its members by kind, each with its declared type.
rt::Ref<rt::Dictionary> describeAsData(const rt::Object& object) {
    const rt::ClassInfo& info = ObjectUtils::describeTypeSave(object);
    // Walks all members once for each kind and keeps those of that kind, mapping the member's name
    // to its declared type.
    const auto membersOf = [&info](rt::Member::Kind kind) {
        const auto types = rt::Dictionary::create();
        for (const rt::Member* member : info.allMembers()) {
            if (member->kind == kind)
                types->insert(member->name, member->type);
        }
        return types;
    };
    return rt::Dictionary::create({{"name", info.qualifiedName()},
                                   {"variables", membersOf(rt::Member::Kind::Field)},
                                   {"accessors", membersOf(rt::Member::Kind::Accessor)},
                                   {"methods", membersOf(rt::Member::Kind::Method)}});
}

/// By name, the objects follow the flag as any number of further arguments.
rt::Ref<rt::Function> modifyVisibilityFunction() {
    return rt::Function::create([](const rt::Arguments& arguments) -> rt::Value {
        // Argument 0 is the flag, so the objects start at index 1. A call without arguments has no
        // objects and changes nothing.
        std::vector<rt::Ref<rt::DisplayObject>> objects;
        for (std::size_t index = 1; index < arguments.size(); ++index)
            objects.push_back(rt::fromValue<rt::Ref<rt::DisplayObject>>(arguments[index]));
        ObjectUtils::modifyVisibility(!arguments.empty() && arguments.front().toBool(), objects);
        return {};
    });
}

const auto registration =
    rt::defineClass<ObjectUtils>(codeUnit, "com.fennick.utils.ObjectUtils")
        .staticMethod("disposeObject", [](const rt::Value& target) { ObjectUtils::disposeObject(target); })
        .staticMethod("disposeAllChildren", &ObjectUtils::disposeAllChildren)
        .staticMethod("removeChildAllChildren", &ObjectUtils::removeChildAllChildren)
        .staticMethod("removeChildAllChildrenFromStage", &ObjectUtils::removeChildAllChildrenFromStage)
        .staticMethod("disposeAllGrandson", &ObjectUtils::disposeAllGrandson)
        .staticMethod("disposeViolentMc", &ObjectUtils::disposeViolentMc)
        .staticMethod("disposeSelf", &ObjectUtils::disposeSelf)
        .staticMethod("stopAllSubClips", &ObjectUtils::stopAllSubClips)
        .staticMethod("cleanFrameScript", &ObjectUtils::cleanFrameScript)
        .staticMethod("clearDictionary", &ObjectUtils::clearDictionary)
        .staticMethod("copyPorpertiesByXML", &ObjectUtils::copyPorpertiesByXML)
        .staticMethod("combineXML", &ObjectUtils::combineXML)
        .staticMethod("copyProperties",
                      [](rt::Object& dest, rt::Object& orig, std::optional<bool> useOrigDescript) {
                          ObjectUtils::copyProperties(dest, orig, useOrigDescript.value_or(true));
                      })
        .staticMethod("describeTypeSave", &describeAsData)
        .staticMethod("cloneSimpleObject", &ObjectUtils::cloneSimpleObject)
        .staticMethod("encode", &ObjectUtils::encode)
        .staticMethod("copyPropertyByRectangle", &ObjectUtils::copyPropertyByRectangle)
        .staticProperty("modifyVisibility", &modifyVisibilityFunction)
        .staticMethod("getObjectWidth", &ObjectUtils::getObjectWidth)
        .staticMethod("getObjectHeight", &ObjectUtils::getObjectHeight);

// Compares declared type names exactly. These are the types that copyProperties carries over;
// fields of any other type are skipped, so no reference to a nested object gets shared.
bool isSimpleType(const QString& type) {
    static const QStringList simple{"int", "uint", "String", "Boolean", "Number", "Date"};
    return simple.contains(type);
}

rt::Value withoutMilliseconds(const rt::Value& value) {
    // Drops the fraction of the second: 12:00:05.250 becomes 12:00:05.000. An invalid date becomes
    // a null value.
    const QDateTime date = value.toDate().toLocalTime();
    return date.isValid() ? rt::Value(date.addMSecs(-date.time().msec())) : rt::Value();
}

std::vector<std::pair<QString, rt::Value>> propertiesOf(rt::Object& object) {
    std::vector<std::pair<QString, rt::Value>> properties;
    // A dictionary contributes its entries first, and then, like any other object, its readable
    // class members.
    if (const auto* map = dynamic_cast<rt::Dictionary*>(&object)) {
        for (const QString& key : map->keys())
            properties.emplace_back(key, map->value(key));
    }
    for (const rt::Member* member : object.classInfo().allMembers()) {
        // Members without a reader, such as write-only accessors, have no value to give.
        if (member->read)
            properties.emplace_back(member->name, member->readFrom(object));
    }
    return properties;
}

/// A parser reads a bare tab or line end in an attribute as a space, so those are escaped too.
QString attributeEscaped(const QString& text) {
    // The general escaping has to run first. Run last, it would turn the ampersand of each numeric
    // reference into an escaped one, and the parser would give back the reference as text instead
    // of the tab or line end.
    return text.toHtmlEscaped().replace(u'\t', "&#9;").replace(u'\n', "&#10;").replace(u'\r', "&#13;");
}

QString backslashEscaped(const QString& text) {
    // The two strings are parallel: a character found in the first is written as a backslash and
    // the letter at the same index in the second. A line feed is at index 5, which gives n. Both
    // must keep the same length and order.
    static const QString special = "\"/\\\b\f\n\r\t";
    static const QString letters = "\"/\\bfnrt";
    QString escaped;
    for (const QChar character : text) {
        // Other control characters below 0x20 take the four-digit form, so code 1 becomes a
        // backslash, u and 0001.
        if (const qsizetype index = special.indexOf(character); index >= 0)
            escaped += u'\\' + QString(letters[index]);
        else if (character.unicode() < 0x20)
            escaped += QString("\\u%1").arg(int(character.unicode()), 4, 16, QChar(u'0'));
        else
            escaped += character;
    }
    return escaped;
}

} // namespace

void ObjectUtils::copyPorpertiesByXML(rt::Object& object, const rt::Xml& element) {
    // The batch methods are looked up by name, so this works for any object, whether it has them
    // or not. Beginning before the attributes and committing after them lets an object that
    // batches apply the whole set at once.
    if (object.has("beginChanges"))
        object.call("beginChanges");
    for (const auto& [name, text] : element.attributes()) {
        // Attributes the object does not know are ignored. The text "false" is turned into a real
        // boolean; all other text, "true" and numbers included, is handed to set as a string.
        if (object.has(name))
            object.set(name, text == u"false" ? rt::Value(false) : rt::Value(text));
    }
    if (object.has("commitChanges"))
        object.call("commitChanges");
}

void ObjectUtils::combineXML(const rt::Ref<rt::Xml>& result, const rt::Ref<rt::Xml>& data) {
    if (!result || !data)
        return;
    for (const auto& [name, text] : data->attributes()) {
        // Attributes already on the result win, so data only supplies defaults. A result with
        // width 10, combined with width 20 and height 5, ends with width 10 and height 5. Child
        // elements are not merged, and data is not changed.
        if (!result->hasAttribute(name))
            result->setAttribute(name, text);
    }
}

void ObjectUtils::copyProperties(rt::Object& dest, rt::Object& orig, bool useOrigDescript) {
    // The flag chooses whose class lists the fields to copy; the values come from orig either way.
    for (const rt::Member* member : describeTypeSave(useOrigDescript ? orig : dest).allMembers()) {
        // Accessors and methods are left out, and a field that dest lacks is skipped rather than
        // added.
        if (member->kind != rt::Member::Kind::Field || !isSimpleType(member->type) || !dest.has(member->name))
            continue;
        // When dest supplies the description, a field that orig lacks is set to null in dest, not
        // left at its old value.
        const rt::Value value = orig.has(member->name) ? orig.get(member->name) : rt::Value();
        dest.set(member->name, value.isDate() ? withoutMilliseconds(value) : value);
    }
}

rt::Value ObjectUtils::cloneSimpleObject(const rt::Value& object) {
    return rt::deepCopy(object);
}

rt::Ref<rt::Xml> ObjectUtils::encode(const QString& node, rt::Object& object) {
    // The element is assembled as text and then parsed, so the node name goes in unescaped and
    // must be a valid element name.
    QString markup = u'<' + node + u' ';
    for (const auto& [name, value] : propertiesOf(object)) {
        // Lists and functions have no form as an attribute and are dropped.
        if (value.as<rt::List>() || value.as<rt::Function>())
            continue;
        // Null is written as the word null, so a reader cannot tell it from a string with that
        // text.
        const QString text = value.isNull() ? "null" : value.toString();
        markup += rt::format("{}=\"{}\" ", backslashEscaped(name), attributeEscaped(text));
    }
    return rt::Xml::parse(markup + "/>");
}

void ObjectUtils::copyPropertyByRectangle(rt::DisplayObject& target, const QRectF& rectangle) {
    target.setPosition(rectangle.topLeft());
    // A zero width or height means that the size on that axis stays as it is; the position is
    // always taken over.
    if (rectangle.width() != 0)
        target.setWidth(rectangle.width());
    if (rectangle.height() != 0)
        target.setHeight(rectangle.height());
}

void ObjectUtils::modifyVisibility(bool value, const std::vector<rt::Ref<rt::DisplayObject>>& objects) {
    for (const auto& object : objects)
        object->setVisible(value);
}

QSizeF ObjectUtils::sizeOf(const rt::DisplayObject& object) {
    // The order decides for objects that match several types: an explicit view rectangle comes
    // before a manual tip target size, and both come before a component's display size. Only
    // objects matching none of them report their plain width and height.
    if (const auto* manual = dynamic_cast<const IManualSize*>(&object))
        return manual->viewRectangle().size();
    if (const auto* target = dynamic_cast<const IManualTipTargetSize*>(&object))
        return {target->manualWidth(), target->manualHeight()};
    if (const auto* component = dynamic_cast<const Component*>(&object))
        return {component->displayWidth(), component->displayHeight()};
    return {object.width(), object.height()};
}

} // namespace framework
