/*
 * Builds the context on first use and then returns the same one, so that DisplayLoader can
 * recognise content that still sits under its hidden parent.
 */
#include "framework/loader/DisplayLoaderStatics.h"

#include "runtime/display/Sprite.h"
#include "runtime/movie/LoaderContext.h"

namespace framework {

const rt::Ref<rt::LoaderContext>& DisplayLoaderStatics::tempContext() {
    if (!tempContext_) {
        tempContext_ = make<rt::LoaderContext>(domain().createChild());
        tempContext_->allowsCode = true;
        tempContext_->contentParent = make<rt::Sprite>();
    }
    return tempContext_;
}

} // namespace framework
