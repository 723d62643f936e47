/*
 * Gives download records their ids and clears them at the end of their use. An id is drawn from a
 * shared counter when a record is constructed, and a fresh one when it is disposed of.
 * `dropCompletions` is the mildest way to detach a caller, and both `dispose` and `sever` build on
 * it.
 */
#include "framework/loader/data/LoaderInfo.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"
#include "runtime/net/FormFieldsConvert.h"

namespace framework {

namespace {

struct IdCounter final : rt::Object {
    int next = 1;
};

const auto registration = rt::defineClass<LoaderInfo>(codeUnit, "com.fennick.loader.data.LoaderInfo")
                              .constructor()
                              .constant("TRY_LOAD_TIMES", LoaderInfo::TRY_LOAD_TIMES)
                              .constant("BYTE_LOADER", LoaderInfo::BYTE_LOADER)
                              .constant("DISPLAY_LOADER", LoaderInfo::DISPLAY_LOADER)
                              .constant("MODULE_LOADER", LoaderInfo::MODULE_LOADER)
                              .constant("DOMAIN_RESOURCE_LOADER", LoaderInfo::DOMAIN_RESOURCE_LOADER)
                              .constant("COMPRESS_TEXT_LOADER", LoaderInfo::COMPRESS_TEXT_LOADER)
                              .constant("TEXT_LOADER", LoaderInfo::TEXT_LOADER)
                              .constant("UN_COMPRESS_TEXT_LOADER", LoaderInfo::UN_COMPRESS_TEXT_LOADER)
                              .field("url", &LoaderInfo::url)
                              .field("args", &LoaderInfo::args)
                              .field("urlArgs", &LoaderInfo::urlArgs)
                              .field("type", &LoaderInfo::type)
                              .field("method", &LoaderInfo::method)
                              .field("priority", &LoaderInfo::priority)
                              .field("callBack", &LoaderInfo::callBack)
                              .field("progress", &LoaderInfo::progress)
                              .field("errorFun", &LoaderInfo::errorFun)
                              .field("bytesLoaded", &LoaderInfo::bytesLoaded)
                              .field("bytesTotal", &LoaderInfo::bytesTotal)
                              .field("analyzer", &LoaderInfo::analyzer)
                              .property("id", &LoaderInfo::id)
                              .method("dispose", &LoaderInfo::dispose);

} // namespace

// `TEXT_LOADER` counts as text although it delivers bytes.
bool LoaderInfo::isText() const {
    return type == COMPRESS_TEXT_LOADER || type == TEXT_LOADER || type == UN_COMPRESS_TEXT_LOADER;
}

// `progress` stays, so the caller can still follow a download whose end it no longer hears of.
void LoaderInfo::dropCompletions() {
    callBack = errorFun = nullptr;
}

void LoaderInfo::dispose() {
    // WaitingLoads finds a record by its id and priority, so a record has to leave the queue
    // before it is disposed of.
    takeNextId();
    dropCompletions();
    progress = nullptr;
    args = {};
    url.clear();
    // Priority 0 is the immediate one, so a disposed record that is queued again without a new
    // priority goes ahead of the others.
    type = priority = 0;
}

void LoaderInfo::sever() {
    dropCompletions();
    progress = nullptr;
    args = {};
    analyzer = nullptr;
}

void LoaderInfo::takeNextId() {
    // The first record gets 1, which leaves 0 for a record that has not drawn an id.
    id_ = singleton<IdCounter>().next++;
}

} // namespace framework
