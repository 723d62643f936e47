#pragma once

#include "framework/loader/ContentLoader.h"
#include "framework/loader/DisplayLoaderStatics.h"

namespace rt {
class Loader;
}

namespace framework {

/// Turns the bytes of a picture or a movie into a display object. Its static members are
/// DisplayLoaderStatics.
class DisplayLoader : public ContentLoader {
public:
    void loadFromBytes(const QByteArray& bytes, LoaderInfo& record) override;
    /// The content lives on with whoever received it.
    void dispose() override;

    /// A clip, tagged with its address as "biaoji"; a bitmap's data; else null.
    rt::Value content() const;

protected:
    void loadInto(const QByteArray& bytes, const rt::Ref<rt::LoaderContext>& context);
    void unloadContent();

private:
    void onLoaded();
    void onRefused();
    void dropLoader();

    rt::Ref<rt::Loader> loader_;
};

} // namespace framework
