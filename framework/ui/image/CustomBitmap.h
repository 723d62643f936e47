#pragma once

#include "framework/ui/core/Disposeable.h"
#include "runtime/display/Bitmap.h"

namespace framework {

/// A bitmap that owns its pixels, and can make them from a bitmap-data class that is named by text.
class CustomBitmap : public rt::Bitmap, public Disposeable {
public:
    using Bitmap::Bitmap;

    const QString& stylename() const { return stylename_; }
    void setStylename(const QString& name) { stylename_ = name; }
    const QString& resourceLink() const { return resourceLink_; }
    void setResourceLink(const QString& link);

    /// Frees the pixels. Leaving the parent is the disposal rule's business.
    void dispose() override;

private:
    void freePixels();

    QString stylename_;
    QString resourceLink_;
};

} // namespace framework
