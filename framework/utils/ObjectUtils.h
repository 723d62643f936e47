#pragma once

#include "runtime/codec/Xml.h"
#include "runtime/core/ClassInfo.h"
#include "runtime/core/Dictionary.h"
#include "runtime/display/MovieClip.h"

namespace framework {

/// The framework's one disposal rule, the copying of properties, and the measuring of display objects.
class ObjectUtils final : public rt::Object {
public:
    using Container = rt::Ref<rt::DisplayObjectContainer>;

    ObjectUtils() = delete;

    // Disposal. Each does nothing for an empty argument.

    /// Takes the target off its parent and releases it in the way that its kind allows.
    static void disposeObject(const rt::Value& target);
    static void disposeObject(QByteArray& bytes) { bytes.clear(); }
    /// Empties a reference to a part, and then disposes of the part.
    template <class T>
    static void release(rt::Ref<T>& part) {
        disposeObject(std::exchange(part, nullptr));
    }

    static void disposeAllChildren(Container container);
    /// Like `disposeAllChildren`, but each child is taken out before it is disposed of.
    static void removeChildAllChildren(Container container);
    /// Takes the children out without disposing of any.
    static void removeChildAllChildrenFromStage(Container container);
    /// Children that are containers are emptied in place of being disposed of.
    static void disposeAllGrandson(Container container);
    /// Stops, takes apart and disposes of a whole tree.
    static void disposeViolentMc(Container container);
    /// Takes a container, and only a container, off its parent.
    static void disposeSelf(const rt::Value& object);
    static void stopAllSubClips(const Container& container);
    static void cleanFrameScript(const rt::Ref<rt::MovieClip>& clip);
    static rt::Ref<rt::Dictionary> clearDictionary(const rt::Ref<rt::Dictionary>& map);

    // Properties and copies.

    /// Writes each attribute to the property of its name, where there is one, inside one change batch. An
    /// attribute that its property cannot take throws an Error.
    static void copyPorpertiesByXML(rt::Object& object, const rt::Xml& element);
    /// Gives `result` the attributes of `data` that it lacks.
    static void combineXML(const rt::Ref<rt::Xml>& result, const rt::Ref<rt::Xml>& data);
    /// Copies the public fields of simple types.
    static void copyProperties(rt::Object& dest, rt::Object& orig, bool useOrigDescript = true);
    static const rt::ClassInfo& describeTypeSave(const rt::Object& object) { return object.classInfo(); }
    /// A deep copy of plain data.
    static rt::Value cloneSimpleObject(const rt::Value& object);
    /// One element whose attributes are the object's properties, lists and functions left out.
    static rt::Ref<rt::Xml> encode(const QString& node, rt::Object& object);
    /// A side of 0 leaves that side as it is.
    static void copyPropertyByRectangle(rt::DisplayObject& target, const QRectF& rectangle);
    static void modifyVisibility(bool value, const std::vector<rt::Ref<rt::DisplayObject>>& objects);

    // Measurement that honours a size which the object states itself.

    static double getObjectWidth(const rt::DisplayObject& object) { return sizeOf(object).width(); }
    static double getObjectHeight(const rt::DisplayObject& object) { return sizeOf(object).height(); }

private:
    static QSizeF sizeOf(const rt::DisplayObject& object);
};

} // namespace framework
