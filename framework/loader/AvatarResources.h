#pragma once

#include "runtime/core/Callback.h"

#include <QHash>

namespace rt {
class Loader;
class LoaderContext;
} // namespace rt

namespace framework {

/// The static members of DomainResourceLoad: the class domain that all avatar resources share, and the movies
/// that are on their way into it.
class AvatarResources final : public rt::Object {
public:
    enum class Outcome { Loaded, Failed, Abandoned };
    using Follower = rt::Callback<void(Outcome)>;

    /// "asset.role_101." for an address that ends in "/role/101.bswf".
    static QString getPackageName(const QString& url);

    const rt::Ref<rt::LoaderContext>& loaderContext();
    void setLoaderContext(const rt::Ref<rt::LoaderContext>& context);
    bool hasDomainResource(const QString& url);
    /// Forgets every resource, and abandons the loads in progress.
    void clearDomainResource();

    bool isLoading(const QString& url) const { return loaderList_.contains(url); }
    /// Starts a load, which `follow` then joins.
    void load(const QString& url, const QByteArray& movie);
    void follow(const QString& url, Follower follower);
    void abandon(const QString& url) { end(url, Outcome::Abandoned); }

private:
    struct MovieLoad {
        rt::Ref<rt::Loader> loader;
        std::vector<Follower> followers;
    };

    void sever() override;
    void end(const QString& url, Outcome outcome);
    static void end(const MovieLoad& load, Outcome outcome);

    rt::Ref<rt::LoaderContext> context_;
    QHash<QString, MovieLoad> loaderList_;
};

} // namespace framework
