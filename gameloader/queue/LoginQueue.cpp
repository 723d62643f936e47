/*
 * Posts a login form and sorts the answer into three cases: still queued, signed in, or refused. A
 * queued answer plans the next post through `repost_`, which calls `load` again with the same form
 * and a fresh random number. The other two plan nothing, so the cycle ends with them.
 */
#include "gameloader/queue/LoginQueue.h"

#include "gameloader/StartFailure.h"
#include "runtime/core/Random.h"
#include "runtime/device/PageBridge.h"

namespace gameloader {

namespace {

int wholeNumber(const QString& text) {
    return rt::toInt(rt::toNumber(text));
}

// The further back the player stands, the rarer the posts: position 250 waits 20 seconds, position
// 100 only 5.
rt::Millis repostDelay(int position) {
    if (position > 300)
        return 30'000;
    if (position > 200)
        return 20'000;
    return position > 100 ? 10'000 : 5'000;
}

} // namespace

void LoginQueue::load() {
    // Cancelling the planned post and closing the running request first keeps a single login under
    // way, even when `load` is called early.
    repost_.cancel();
    if (request_)
        request_->close();
    fields_.set("rnd", service<rt::Random>().next());
    request_ = make<rt::HttpLoader>();
    request_->addEventListener(rt::Event::COMPLETE, {this, &LoginQueue::onAnswer});
    onRequestFailure(*request_, {this, &LoginQueue::onFailure});
    request_->load({.url = url_, .method = rt::HttpMethod::Post, .fields = fields_});
}

void LoginQueue::onAnswer() {
    const rt::StackFrame frame("LoginQueue/onAnswer");
    const rt::Ref<rt::Xml> answer = rt::Xml::parse(request_->text());
    const QString message = answer->attribute("message");
    if (!site_.isEmpty())
        service<rt::PageBridge>().callPage("CheckLogin", {site_, p_, message});

    // The bar marks a queue answer and guarantees two pieces after the split, so `waitInQueue` may
    // index the first two directly. The third can be absent, hence `value(2)` there.
    if (message.contains('|')) {
        waitInQueue(message.split('|'));
    } else if (wholeNumber(answer->attribute("userId")) != 0 && answer->attribute("value") != "false") {
        backCall(*answer);
        dropCallbacks();
    } else {
        errorCall(message, refused, 0, 0, 0);
    }
}

void LoginQueue::onFailure() {
    const rt::StackFrame frame("LoginQueue/onFailure");
    throwStartFailure(*this, "Load selectList fail! please try again later!");
}

void LoginQueue::waitInQueue(const QStringList& fields) {
    const int position = wholeNumber(fields[0]);
    const int wait = wholeNumber(fields[1]);
    const int total = wholeNumber(fields.value(2));
    // Milliseconds become minutes, with one added after rounding down: 90000 gives 2, and 0 gives
    // 1.
    const int minutes = wait / 1000 / 60 + 1;

    repost_ = after(repostDelay(position), [this] { load(); });
    errorCall(rt::format("Current position:{}\nEstimated Wait Time {} A few minutes", fields[0], minutes),
              queued, wait == calculating ? calculating : minutes, position, total);
}

void LoginQueue::dropCallbacks() {
    backCall = nullptr;
    errorCall = nullptr;
}

} // namespace gameloader
