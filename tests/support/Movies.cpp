/*
 * Packs movie sources with the real packer, and loads the packed bytes into the rig's domain.
 */
#include "tests/support/Movies.h"

#include "tools/packer/Packer.h"

namespace test {

QByteArray packMovie(const QString& source) {
    return packer::packMovie(source.toUtf8());
}

rt::Ref<rt::Loader> loadMovie(Rig& rig, const QByteArray& movie) {
    const auto context = rig.make<rt::LoaderContext>(&rig.domain());
    context->allowsCode = true;
    const auto loader = rig.make<rt::Loader>();
    loader->loadBytes(movie, context);
    // Runs what is due now, so the load can proceed before the caller gets the loader.
    rig.advance();
    return loader;
}

} // namespace test
