#pragma once

#include "runtime/core/Domain.h"

#include <QMap>

namespace rt {

class DisplayObjectContainer;

/// Where a Loader puts what it loads, and what it allows. By name it is "runtime.LoaderContext", with the
/// member "allowsCode".
class LoaderContext final : public Object {
public:
    explicit LoaderContext(Ref<Domain> classDomain) : classDomain_(std::move(classDomain)) {}

    /// The domain in which a loaded movie's classes are defined.
    Domain& classDomain() const { return *classDomain_; }

    /// Without it, bytes of a movie that names a code unit end in "securityError" and define nothing.
    /// Pictures, movies of symbols only and the package's movies need no permission.
    bool allowsCode = false;
    /// The StartupParameters of the game that the movie founds.
    QMap<QString, QString> parameters;
    /// Takes the content as its child, in place of the loader.
    Ref<DisplayObjectContainer> contentParent;

private:
    Ref<Domain> classDomain_;
};

} // namespace rt
