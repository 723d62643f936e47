/*
 * Puts a list of display objects beside a target and takes them away again. init keeps the data,
 * and creatMovie sorts them into two separate lists, movies and offsets, which play pairs by
 * index. play adds the movies to the target's parent, so their positions share the target's
 * coordinates. stop takes them out but keeps both lists, so that play can follow again.
 */
#include "framework/effect/AddMovieEffect.h"

#include "framework/CodeUnit.h"
#include "framework/ui/ComponentFactory.h"
#include "framework/utils/ClassUtils.h"
#include "framework/utils/DisplayUtils.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/MovieClip.h"

namespace framework {

namespace {

const auto registration =
    rt::defineClass<AddMovieEffect, BaseEffect>(codeUnit, "com.fennick.effect.AddMovieEffect")
        .constructor<int>()
        .property("movie", &AddMovieEffect::movie)
        .method("creatMovie", &AddMovieEffect::creatMovie);

bool isPointOrRectangle(const rt::Value& item) {
    const QString name = item.isObject() ? item.toObject()->classInfo().name : QString();
    return name == u"runtime.Point" || name == ClassUtils::RECTANGLE;
}

} // namespace

void AddMovieEffect::init(const rt::Ref<rt::DisplayObject>& target, const rt::Arguments& data) {
    BaseEffect::init(target, data);
    data_ = data;
    creatMovie();
}

void AddMovieEffect::creatMovie() {
    movies_.clear();
    offsets_.clear();
    for (rt::Value item : data_) {
        // The text is swapped for the object the factory builds, so the test below treats both
        // kinds of item alike.
        if (item.isText())
            item = singleton<ComponentFactory>().creat(item.toString());
        if (const auto movie = item.as<rt::DisplayObject>()) {
            DisplayUtils::setDisplayObjectNotEnable(movie);
            movies_.push_back(movie);
        } else if (isPointOrRectangle(item)) {
            offsets_.emplace_back(item.get("x").toNumber(), item.get("y").toNumber());
        }
    }
}

void AddMovieEffect::play() {
    // A movie's listeners may dispose of the effect meanwhile.
    for (int index = 0; target_ && index < std::ssize(movies_); ++index) {
        const auto movie = movies_[index];
        // A movie without an offset of its own gets (0, 0). With the data movie A, point (5, 0),
        // movie B and a target at (100, 40), A goes to (105, 40) and B to (100, 40). The place is
        // worked out before the calls below, whose listeners may clear the target.
        const QPointF place = target_->position() + offsets_.value(index);
        if (const auto clip = movie.as<rt::MovieClip>())
            clip->play();
        if (const auto parent = target_->parent())
            parent->addChild(movie);
        movie->setPosition(place);
    }
}

void AddMovieEffect::stop() {
    // Walks a copy, as a listener that disposes of the effect would clear the list during the
    // loop.
    for (const auto& movie : std::vector(movies_)) {
        if (const auto clip = movie.as<rt::MovieClip>())
            clip->stop();
        movie->removeFromParent();
    }
}

void AddMovieEffect::dispose() {
    BaseEffect::dispose();
    // Has to come before the list is cleared, or the movies would stay on display.
    stop();
    movies_.clear();
    data_.clear();
}

void AddMovieEffect::sever() {
    movies_.clear();
    data_.clear();
    BaseEffect::sever();
}

} // namespace framework
