#pragma once

#include <QCache>
#include <QImage>

namespace rt {

/// The scaled copies that were asked for lately. Bitmaps that show one picture at one size share a copy, and
/// a clip finds its frames again on its next round.
class ScaledImages {
public:
    struct Form {
        /// The source's `cacheKey`, which changes with its pixels.
        qint64 source = 0;
        QSize size;
        bool mirroredX = false;
        bool mirroredY = false;
        bool smooth = false;

        bool operator==(const Form&) const = default;
        friend size_t qHash(const Form& form, size_t seed) {
            return qHashMulti(seed, form.source, form.size.width(), form.size.height());
        }
    };

    QImage get(const QImage& source, const Form& form);

private:
    static constexpr qsizetype budgetInBytes = 48 * 1024 * 1024;

    QCache<Form, QImage> copies_{budgetInBytes};
};

} // namespace rt
