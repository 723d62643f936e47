/*
 * Ends a conversion by dispatching one completion event that carries the record and its content.
 */
#include "framework/loader/ContentLoader.h"

#include "framework/loader/LoaderSavingManager.h"
#include "framework/loaderii/LoaderEventII.h"

namespace framework {

void ContentLoader::complete(const rt::Value& content) {
    dispatch<LoaderEventII>(LoaderEventII::COMPLETE, info_, content);
}

void ContentLoader::rejectBytes() {
    // The cached file goes first, so a listener that asks again doesn't get it back.
    if (info_)
        singleton<LoaderSavingManager>().discardFile(info_->url);
    complete();
}

} // namespace framework
