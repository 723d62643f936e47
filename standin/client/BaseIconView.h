#pragma once

#include "runtime/display/Sprite.h"

namespace standin::client {

/// A slot that downloads its picture through the game's queue.
class BaseIconView : public rt::Sprite {
public:
    const QString& icon() const { return icon_; }
    /// Asks for the picture, also when the address is the same as before.
    void setIcon(const QString& address);
    /// Empty while no picture is shown.
    const rt::Ref<rt::DisplayObject>& content() const { return content_; }

protected:
    void construct() override;

private:
    void showPicture(const rt::Ref<rt::DisplayObject>& picture);

    QString icon_;
    rt::Ref<rt::DisplayObject> content_;
};

} // namespace standin::client
