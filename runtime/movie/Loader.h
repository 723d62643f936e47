#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/movie/LoaderContext.h"
#include "runtime/movie/LoaderInfo.h"

namespace rt {

/// Loads a movie, or a PNG or JPEG picture as a Bitmap, and shows it as its child. It keeps itself alive
/// while a load is pending, and reports through `contentLoaderInfo`.
///
/// The first load into a root domain other than the loader's own founds a game there: the game gets the
/// context's parameters, reports its uncaught errors to this loader, and ends with `unloadAndStop`. Any other
/// movie is a module, whose classes stay in the domain for good.
class Loader final : public DisplayObjectContainer {
public:
    /// Both unload first. Without a context the content goes into a new child of the loader's domain.
    void loadBytes(const QByteArray& bytes, Ref<LoaderContext> context = {});
    void loadFromPackage(const QString& fileName, Ref<LoaderContext> context = {});

    /// Cancels a pending load, without an event, and lets go of the content.
    void unload();
    /// Also stops the content's clips, and closes the domain of a game that this loader has founded. It may
    /// be called from inside that game.
    void unloadAndStop();

    /// A movie's root object, which is an empty clip unless the movie names a class.
    const Ref<DisplayObject>& content() const { return content_; }
    const Ref<LoaderInfo>& contentLoaderInfo() const { return info_; }
    /// Hears a founded game's uncaught errors after `contentLoaderInfo` and before the loader's own domain.
    EventDispatcher& uncaughtErrorEvents() const { return *errorEvents_; }

protected:
    void silence() override;
    void sever() override;

private:
    struct Load {
        /// Nothing for a file that the package lacks.
        std::optional<QByteArray> bytes;
        Ref<LoaderContext> context;
        bool isFromPackage = false;
    };

    void begin(Load load);
    void claimDomain(const LoaderContext& context);
    void finish(const Load& load);
    Ref<DisplayObject> open(const Load& load, LoaderInfo::Facts& facts);
    void closeGames();

    Ref<LoaderInfo> info_ = make<LoaderInfo>();
    Ref<EventDispatcher> errorEvents_ = make<EventDispatcher>();
    Ref<DisplayObject> content_;
    std::vector<Ref<Domain>> games_;
    Task pending_;
    /// Grows with every unloading, which the content's own code or a listener may do in the middle of a load.
    int generation_ = 0;
};

} // namespace rt
