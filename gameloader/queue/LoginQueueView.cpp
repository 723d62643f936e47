/*
 * Shows the queue figures on a panel made from library assets, with the position drawn as digit
 * images and the rest as text. `construct` puts the view on the stage and follows its resizing,
 * and `dispose` undoes both. `update` needs the panel and the digit strip, so it belongs between
 * the two.
 */
#include "gameloader/queue/LoginQueueView.h"

#include "gameloader/CodeUnit.h"
#include "gameloader/queue/LoginQueue.h"
#include "runtime/core/DefineClass.h"
#include "runtime/text/TextField.h"

namespace gameloader {

namespace {

const auto registration = rt::defineClass<LoginQueueView, rt::Sprite>(codeUnit, "queue.LoginQueueView");

} // namespace

void LoginQueueView::construct() {
    Sprite::construct();
    digitTool_ = make<CopyBitmapDataUtils>();
    strip_ = domain().getDefinition("asset.queue.QueueNumberAsset")->instantiate().as<rt::BitmapData>();
    panel_ = domain().getDefinition("asset.queue.QueueAsset")->instantiate().as<rt::MovieClip>();
    addChild(panel_);
    stage_->addChild(this);
    centre();
    stage_->addEventListener(rt::Event::RESIZE, {this, &LoginQueueView::centre});
}

void LoginQueueView::centre() {
    // The shift halves whole pixels and drops the remainder: a stage of 1000 and a panel of 401
    // give 599 >> 1, which is 299.
    setPosition(rt::toInt(stage_->stageWidth() - panel_->width()) >> 1,
                rt::toInt(stage_->stageHeight() - panel_->height()) >> 1);
}

void LoginQueueView::update(int time, int count, int total) {
    panel_->child<rt::TextField>("countTxt")->setText(rt::toText(total));
    panel_->child<rt::TextField>("timeTxt")->setText(
        time == LoginQueue::calculating ? "Calculating..." : rt::format("{}  Minutes", time));
    digitTool_->getNumberView(count, *panel_->child("numberPos"), *strip_,
                              {.w = 20, .h = 22, .bitX = 15, .equalWidth = 20});
}

void LoginQueueView::dispose() {
    stage_->removeEventListener(rt::Event::RESIZE, {this, &LoginQueueView::centre});
    panel_->stop();
    panel_->removeFromParent();
    // The strip is bitmap data and not a child of the view, so taking the view off the stage would
    // not release it.
    strip_->dispose();
    removeFromParent();
}

} // namespace gameloader
