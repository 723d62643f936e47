/*
 * Looks up a scaled and mirrored copy by its form, and makes and caches it when there is none.
 */
#include "runtime/render/ScaledImages.h"

namespace rt {

QImage ScaledImages::get(const QImage& source, const Form& form) {
    if (const QImage* known = copies_.object(form))
        return *known;
    const QImage copy = source
                            .scaled(form.size, Qt::IgnoreAspectRatio,
                                    form.smooth ? Qt::SmoothTransformation : Qt::FastTransformation)
                            .mirrored(form.mirroredX, form.mirroredY);
    // The cache at once deletes an object that costs more than its whole budget, so `copy` is
    // returned rather than the cached one.
    copies_.insert(form, new QImage(copy), copy.sizeInBytes());
    return copy;
}

} // namespace rt
