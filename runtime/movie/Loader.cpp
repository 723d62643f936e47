/*
 * Loads a movie or a picture into a class domain, shows the result and reports through the
 * LoaderInfo. Both entry points meet in begin, which unloads what was there, settles the context
 * and schedules finish for a later turn; finish lets open decode and build, then publishes the
 * content and dispatches the events. Each unload raises generation_, by which finish notices that
 * its load has been overtaken while foreign code ran. Games stay in games_ until unloadAndStop or
 * silence closes them, so a plain unload leaves them open.
 */
#include "runtime/movie/Loader.h"

#include "runtime/core/DefineClass.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/movie/Library.h"
#include "runtime/movie/LoadError.h"
#include "runtime/movie/MovieFile.h"
#include "runtime/movie/Picture.h"
#include "runtime/movie/StartupParameters.h"
#include "runtime/storage/Files.h"

namespace rt {

namespace {

const auto registration = defineClass<Loader, DisplayObjectContainer>(runtimeUnit, "runtime.Loader")
                              .property("content", &Loader::content)
                              .property("contentLoaderInfo", &Loader::contentLoaderInfo);

/// Whether a loader has made this root domain its game.
struct Claim final : Object {
    // Is never set back, so a domain founds one game at most, even if the load that claimed it
    // fails.
    bool isTaken = false;
};

// Descends through objects that are no clips too, since a clip may sit inside them.
void stopClips(const Ref<DisplayObject>& object) {
    if (const auto clip = object.as<MovieClip>())
        clip->stop();
    for (const auto& child : object->childSpan())
        stopClips(child);
}

} // namespace

void Loader::loadBytes(const QByteArray& bytes, Ref<LoaderContext> context) {
    begin({.bytes = bytes, .context = std::move(context)});
}

void Loader::loadFromPackage(const QString& fileName, Ref<LoaderContext> context) {
    // A file that the package lacks does not fail here; open turns the missing bytes into an
    // error, which arrives as an event like the others.
    begin({service<Files>().package().read(fileName), std::move(context), true});
}

void Loader::begin(Load load) {
    // Also cancels a pending load, so that a loader has one at most.
    unload();
    if (!load.context)
        load.context = make<LoaderContext>(domain().createChild());
    // The claim is made at once and not in finish, so the first loader to begin gets the domain,
    // whichever finishes first.
    claimDomain(*load.context);
    pending_ = after(0, [this, load = std::move(load)] { finish(load); });
}

void Loader::claimDomain(const LoaderContext& context) {
    Domain& home = context.classDomain();
    // Foreign means the top of a domain tree other than the loader's own. The child domain made by
    // default is no root, so it is never claimed.
    const bool isForeignRoot = &home == &home.root() && &home != &domain().root();
    // The exchange stands last, so that a domain ruled out by the other tests is not marked as
    // taken.
    if (!isForeignRoot || home.isClosed() || std::exchange(home.singleton<Claim>().isTaken, true))
        return;
    games_.emplace_back(&home);
    home.singleton<StartupParameters>().values = context.parameters;
    home.uncaughtErrorEvents().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR,
                                                {info_.get(), &LoaderInfo::passOn});
    home.setLoaderErrorEvents(errorEvents_);
}

void Loader::finish(const Load& load) {
    // open, addChild and the listeners may all run code that unloads this loader or starts another
    // load. The number is therefore compared again after each of them.
    const int generation = generation_;
    const auto isCurrent = [&] { return generation == generation_; };
    LoaderInfo::Facts facts{.classDomain = &load.context->classDomain(),
                            .sandbox = load.isFromPackage ? "package" : "bytes"};
    Ref<DisplayObject> content;
    try {
        content = open(load, facts);
    } catch (const Error& error) {
        // An overtaken load ends silently, even when it has failed.
        if (isCurrent() && error.number() == errors::codeNotAllowed)
            info_->dispatch<SecurityErrorEvent>(error.message(), error.number());
        else if (isCurrent())
            info_->dispatch<IOErrorEvent>(error.message(), error.number());
        return;
    }
    if (!isCurrent())
        return;

    // The reference, the facts and the loader info are in place before addChild, so that code
    // running on the addition finds them complete. The facts hold the content weakly; content_ is
    // what keeps it.
    facts.content = content_ = content;
    info_->facts_ = std::move(facts);
    content->setLoaderInfo(info_);
    (load.context->contentParent ? *load.context->contentParent : *this).addChild(content);
    for (const char* type : {Event::INIT, Event::COMPLETE}) {
        // Tested for each event, because a listener to INIT may unload, and COMPLETE must then
        // stay away.
        if (isCurrent())
            info_->dispatch(type);
    }
}

Ref<DisplayObject> Loader::open(const Load& load, LoaderInfo::Facts& facts) {
    Domain& home = load.context->classDomain();
    if (!load.bytes)
        throw Error("IOError", IOErrorEvent::addressNotFound, "The package has no such file.");
    // The domain may have been closed since begin.
    requireLoadable(!home.isClosed(), "The class domain has been closed.");
    if (movie::isPicture(*load.bytes)) {
        const QImage image = movie::decodePicture(*load.bytes);
        facts.size = image.size();
        return home.make<Bitmap>(home.make<BitmapData>(image));
    }

    const auto library = std::make_shared<movie::Library>(movie::readMovie(*load.bytes));
    const movie::Manifest& manifest = library->manifest();
    // Must come before defineIn, so that refused code leaves no class behind.
    if (!manifest.units.empty() && !load.isFromPackage && !load.context->allowsCode)
        throw Error("SecurityError", errors::codeNotAllowed, "The context does not allow code from bytes.");
    facts.formatVersion = movie::formatVersion;
    facts.size = {manifest.width, manifest.height};
    facts.frameRate = manifest.frameRate;

    library->defineIn(home);
    Ref<DisplayObject> root;
    // A fault in the movie's own code is an uncaught error like any other, and then the load fails too.
    home.guard([&] { root = library->makeRoot(home); });
    // An error inside the guard leaves root empty, as does a root class that is no display object.
    // The classes defined above stay in the domain either way.
    requireLoadable(root != nullptr, "The movie's root could not be made into a display object.");
    return root;
}

void Loader::unload() {
    // Removing the content may drop the last other reference to this loader.
    const Ref<Loader> self = this;
    ++generation_;
    pending_.cancel();
    info_->facts_ = {};
    // content_ is emptied before the removal, so that a nested unload finds nothing left to
    // remove.
    if (const auto content = std::exchange(content_, nullptr))
        content->removeFromParent();
}

void Loader::unloadAndStop() {
    // The game goes silent first, so that it cannot react to its own removal.
    closeGames();
    // Has to precede unload, which lets go of the content.
    if (content_)
        stopClips(content_);
    unload();
}

void Loader::closeGames() {
    // The list is emptied before the first close, so that a close which leads back here neither
    // disturbs the loop nor closes a game twice.
    for (const auto& game : std::exchange(games_, {}))
        game->close();
}

void Loader::silence() {
    DisplayObjectContainer::silence();
    closeGames();
}

void Loader::sever() {
    DisplayObjectContainer::sever();
    // Drops the reference only; the content is not removed from its parent as in unload.
    content_ = nullptr;
}

} // namespace rt
