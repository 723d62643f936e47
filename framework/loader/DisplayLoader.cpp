/*
 * Hands bytes to a runtime loader and completes the record from one of three handlers: loaded,
 * unreadable or refused. A new load drops the former loader and attaches its listeners before it
 * starts. The loader is kept after completion, because the content property reads from it until
 * the next load or the disposal.
 */
#include "framework/loader/DisplayLoader.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"
#include "runtime/core/ErrorEvent.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/movie/Loader.h"
#include "runtime/movie/LoaderContext.h"

namespace framework {

namespace {

const auto registration =
    rt::defineClass<DisplayLoader, rt::EventDispatcher>(codeUnit, "com.fennick.loader.DisplayLoader")
        .constructor()
        .staticField("Context", &DisplayLoaderStatics::Context)
        .staticField("isDebug", &DisplayLoaderStatics::isDebug)
        .staticProperty("tempContext", &DisplayLoaderStatics::tempContext)
        .property("info", &DisplayLoader::info)
        .property("content", &DisplayLoader::content)
        .method("loadFromBytes", &DisplayLoader::loadFromBytes)
        .method("dispose", &DisplayLoader::dispose);

} // namespace

void DisplayLoader::loadFromBytes(const QByteArray& bytes, LoaderInfo& record) {
    setInfo(&record);
    loadInto(bytes, singleton<DisplayLoaderStatics>().tempContext());
}

void DisplayLoader::loadInto(const QByteArray& bytes, const rt::Ref<rt::LoaderContext>& context) {
    dropLoader();
    loader_ = make<rt::Loader>();
    rt::EventDispatcher& events = *loader_->contentLoaderInfo();
    events.addEventListener(rt::Event::COMPLETE, {this, &DisplayLoader::onLoaded});
    // A failure to read the bytes also throws the cached file away, through rejectBytes.
    events.addEventListener(rt::IOErrorEvent::IO_ERROR, {this, &DisplayLoader::rejectBytes});
    events.addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, {this, &DisplayLoader::onRefused});
    loader_->loadBytes(bytes, context);
}

// Listeners receive the display object itself, whereas the content property answers a bitmap's
// data.
void DisplayLoader::onLoaded() {
    complete(loader_->content());
}

void DisplayLoader::onRefused() {
    // Nothing is wrong with the bytes, so they stay in the cache.
    complete();
}

rt::Value DisplayLoader::content() const {
    const rt::Value loaded = loader_ ? loader_->content() : nullptr;
    if (const auto clip = loaded.as<rt::MovieClip>()) {
        clip->set("biaoji", info()->url);
        return clip;
    }
    const auto bitmap = loaded.as<rt::Bitmap>();
    return bitmap ? bitmap->bitmapData() : nullptr;
}

// Unlike dropLoader, this unloads content that has already arrived and keeps the loader.
void DisplayLoader::unloadContent() {
    if (loader_)
        loader_->unloadAndStop();
}

// There are three cases: a loader without content is unloaded, content still under the hidden
// parent is detached from it, and content that has been placed elsewhere is left alone.
void DisplayLoader::dropLoader() {
    // The member is cleared before anything is released, and the local reference keeps the loader
    // alive until the end.
    const rt::Ref<rt::Loader> loader = std::exchange(loader_, nullptr);
    if (!loader)
        return;
    // The hidden parent lets go of the content, or it would keep every picture of the run in memory.
    if (const auto& loaded = loader->content(); !loaded)
        loader->unload();
    else if (loaded->parent() == singleton<DisplayLoaderStatics>().tempContext()->contentParent)
        loaded->removeFromParent();
}

void DisplayLoader::dispose() {
    // The loader goes before the record, because the content property reads the record's address
    // whenever the loader holds a clip.
    dropLoader();
    ContentLoader::dispose();
}

} // namespace framework
