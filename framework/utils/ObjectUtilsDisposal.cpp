#include "framework/ui/core/Disposeable.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/movie/Loader.h"

namespace framework {

namespace {

void takeOffParent(const rt::Ref<rt::Object>& object) {
    if (const auto display = object.as<rt::DisplayObject>())
        display->removeFromParent();
}

void stopIfClip(const rt::Ref<rt::Object>& object) {
    if (const auto clip = object.as<rt::MovieClip>())
        clip->stop();
}

void disposeBitmap(rt::Bitmap& bitmap) {
    if (const auto loader = bitmap.parent().as<rt::Loader>())
        loader->unload();
    else
        bitmap.removeFromParent();
    if (bitmap.bitmapData())
        bitmap.bitmapData()->dispose();
}

} // namespace

void ObjectUtils::disposeObject(const rt::Value& target) {
    const rt::Ref<rt::Object> object = target.toObject();
    if (!object)
        return;
    if (const auto disposeable = object.as<Disposeable>()) {
        takeOffParent(object);
        disposeable->dispose();
    } else if (const auto bitmap = object.as<rt::Bitmap>()) {
        disposeBitmap(*bitmap);
    } else if (const auto pixels = object.as<rt::BitmapData>()) {
        pixels->dispose();
    } else if (object->has("dispose")) {
        takeOffParent(object);
        object->call("dispose");
    } else {
        stopIfClip(object);
        takeOffParent(object);
    }
}

void ObjectUtils::disposeAllChildren(Container container) {
    while (container && container->numChildren() > 0)
        disposeObject(container->getChildAt(0));
}

void ObjectUtils::removeChildAllChildren(Container container) {
    while (container && container->numChildren() > 0)
        disposeObject(container->removeChildAt(0));
}

void ObjectUtils::removeChildAllChildrenFromStage(Container container) {
    if (container)
        container->removeChildren();
}

void ObjectUtils::disposeAllGrandson(Container container) {
    while (container && container->numChildren() > 0) {
        const auto child = container->removeChildAt(0);
        if (const auto holder = child.as<rt::DisplayObjectContainer>())
            disposeAllChildren(holder);
        else
            disposeObject(child);
    }
}

void ObjectUtils::disposeViolentMc(Container container) {
    if (!container)
        return;
    container->removeFromParent();
    stopIfClip(container);
    while (container->numChildren() > 0) {
        const auto child = container->removeChildAt(container->numChildren() - 1);
        if (const auto holder = child.as<rt::DisplayObjectContainer>())
            disposeViolentMc(holder);
        else
            disposeObject(child);
    }
    disposeObject(container);
}

void ObjectUtils::disposeSelf(const rt::Value& object) {
    takeOffParent(object.as<rt::DisplayObjectContainer>());
}

void ObjectUtils::stopAllSubClips(const Container& container) {
    if (!container)
        return;
    stopIfClip(container);
    for (const auto& child : container->children())
        stopAllSubClips(child.as<rt::DisplayObjectContainer>());
}

void ObjectUtils::cleanFrameScript(const rt::Ref<rt::MovieClip>& clip) {
    for (int frame = 1; clip && frame <= clip->totalFrames(); ++frame)
        clip->setFrameScript(frame, {});
}

rt::Ref<rt::Dictionary> ObjectUtils::clearDictionary(const rt::Ref<rt::Dictionary>& map) {
    if (map)
        map->clear();
    return map;
}

} // namespace framework
