/*
 * Drives one HttpLoader through a request and its retries. `startLoad` builds the request, and the
 * loader's events then lead either to `onComplete` or, for a bad status, an I/O error or a
 * security error alike, through `onLoadError` to `retry` or `giveUp`. Both ends mark the fetcher
 * idle before they dispatch, so a handler can start the next load at once. `info` may be null
 * throughout.
 */
#include "framework/loaderii/BaseLoaderII.h"

#include "framework/CodeUnit.h"
#include "framework/loader/LoaderManagerII.h"
#include "framework/loaderii/LoaderEventII.h"
#include "framework/ui/ComponentSetting.h"
#include "runtime/core/DefineClass.h"
#include "runtime/net/FormFieldsConvert.h"

#include <QUrl>

namespace framework {

namespace {

// Redirect statuses still pass; 400 and above count as failures.
constexpr int lastGoodStatus = 399;

void startLoadByName(BaseLoaderII& fetcher, const QString& path, const std::optional<rt::FormFields>& args,
                     std::optional<bool> isNew, const std::optional<QString>& method) {
    // Callers by name may leave out the later arguments, and get the same defaults as C++ callers.
    fetcher.startLoad(path, args.value_or(rt::FormFields()), isNew.value_or(true), method.value_or("GET"));
}

const auto registration =
    rt::defineClass<BaseLoaderII, rt::EventDispatcher>(codeUnit, "com.fennick.loaderii.BaseLoaderII")
        .constructor()
        .field("info", &BaseLoaderII::info)
        .property("isLoading", &BaseLoaderII::isLoading)
        .method("startLoad", &startLoadByName)
        .method("reset", &BaseLoaderII::reset);

} // namespace

void BaseLoaderII::construct() {
    http_ = make<rt::HttpLoader>();
    http_->addEventListener(rt::ProgressEvent::PROGRESS, {this, &BaseLoaderII::onProgress});
    http_->addEventListener(rt::HttpStatusEvent::HTTP_STATUS, {this, &BaseLoaderII::onStatus});
    http_->addEventListener(rt::Event::COMPLETE, {this, &BaseLoaderII::onComplete});
    http_->addEventListener(rt::IOErrorEvent::IO_ERROR, {this, &BaseLoaderII::onIOError});
    http_->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, {this, &BaseLoaderII::onIOError});
}

void BaseLoaderII::sever() {
    EventDispatcher::sever();
    info = nullptr;
}

void BaseLoaderII::startLoad(const QString& path, const rt::FormFields& args, bool isNew,
                             const QString& method) {
    isLoading_ = true;
    // Otherwise `path` is ignored and the earlier address is fetched again.
    if (isNew) {
        retries_ = 0;
        address_ = path;
    }
    // Any method other than POST, in whatever case, is sent as a GET.
    const bool isPost = method.compare("POST", Qt::CaseInsensitive) == 0;
    request_ = {absoluteAddress(), isPost ? rt::HttpMethod::Post : rt::HttpMethod::Get, args};
    http_->load(request_);
}

void BaseLoaderII::reset() {
    http_->close();
    isLoading_ = false;
    info = nullptr;
}

QString BaseLoaderII::absoluteAddress() const {
    if (address_.contains("://"))
        return address_;
    // The base needs its closing slash: `res/` and `ui/a.png` give `res/ui/a.png`, while `res`
    // alone would be replaced and give `ui/a.png`.
    return QUrl(singleton<ComponentSetting>().RESOURCE_PATH).resolved(address_).toString(QUrl::FullyEncoded);
}

void BaseLoaderII::onProgress(rt::ProgressEvent& event) {
    if (info) {
        info->bytesLoaded = static_cast<double>(event.bytesLoaded());
        info->bytesTotal = static_cast<double>(event.bytesTotal());
    }
    dispatch<LoaderEventII>(LoaderEventII::PROGRESS, info);
}

void BaseLoaderII::onStatus(rt::HttpStatusEvent& event) {
    if (event.status() <= lastGoodStatus)
        return;
    // Closing keeps the I/O error that would follow from counting as a second failure.
    http_->close();
    onIOError();
}

void BaseLoaderII::onComplete() {
    isLoading_ = false;
    dispatch<LoaderEventII>(LoaderEventII::COMPLETE, info, http_->data());
}

// The launcher knows a failed download by the two labels below.
void BaseLoaderII::onIOError() {
    const rt::StackFrame frame("BaseLoaderII/__onIOError");
    onLoadError();
}

void BaseLoaderII::onLoadError() {
    const rt::StackFrame frame("BaseLoaderII/onLoadError");
    // With 3 retries there are at most four requests: counts 0, 1 and 2 lead to another one, and 3
    // gives up.
    if (retries_ < LoaderInfo::TRY_LOAD_TIMES)
        retry();
    else
        giveUp();
}

void BaseLoaderII::retry() {
    ++retries_;
    // A plain file is asked for bare; any other request means nothing without its fields.
    if (request_.method == rt::HttpMethod::Get && request_.fields.names() == QStringList{cacheBuster})
        request_.fields = {};
    // The fetcher stays marked as loading and dispatches nothing here, so listeners see a single
    // load.
    http_->load(request_);
}

void BaseLoaderII::giveUp() {
    // The error function may start a load, which finds this fetcher idle and gives it another record.
    const rt::Ref<LoaderInfo> failed = info;
    isLoading_ = false;
    // Noted under the address as it was asked for, not the absolute one, and before the error
    // function can start a load that replaces `address_`.
    singleton<LoaderManagerII>().notExist->insert(address_, true);
    if (failed)
        domain().guard([&] { failed->errorFun(*failed, {}); });
    if (!isSilenced())
        dispatch<LoaderEventII>(LoaderEventII::COMPLETE, failed);
}

} // namespace framework
