#pragma once

#include "framework/effect/BaseEffect.h"

namespace framework {

/// Shows further display objects beside the target. Its data are display objects and style names, which
/// become the movies, and points and rectangles, which are their offsets from the target, in the same order.
class AddMovieEffect : public BaseEffect {
public:
    using BaseEffect::BaseEffect;

    void init(const rt::Ref<rt::DisplayObject>& target, const rt::Arguments& data) override;
    void stop() override;
    void play() override;
    /// Drops the movies without disposing of them.
    void dispose() override;

    const std::vector<rt::Ref<rt::DisplayObject>>& movie() const { return movies_; }
    /// Builds the movies and their offsets afresh from the data.
    void creatMovie();

private:
    void sever() override;

    rt::Arguments data_;
    std::vector<rt::Ref<rt::DisplayObject>> movies_;
    QList<QPointF> offsets_;
};

} // namespace framework
