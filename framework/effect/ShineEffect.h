#pragma once

#include "framework/effect/BaseEffect.h"
#include "framework/effect/EffectColorType.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace framework {

/// What the two shine effects share: a brightened, glowing copy of the target that lies over it and shows as
/// far as a mask is opaque. The first item of their data is a record of options, with the keys below.
class ShineEffect : public BaseEffect {
public:
    static constexpr const char* SPEED = "speed";
    static constexpr const char* INTENSITY = "intensity";
    static constexpr const char* WIDTH = "width";
    /// Accepted, but the glow is drawn whatever it says.
    static constexpr const char* EFFECT = "effect";
    static constexpr const char* COLOR = "color";
    static constexpr const char* BLUR_WIDTH = "blurWidth";
    static constexpr const char* IS_LOOP = "isLoop";

    /// Takes the copy, once. A target without a size throws an Error.
    void init(const rt::Ref<rt::DisplayObject>& target, const rt::Arguments& data) override;
    void dispose() override;

    /// Registers one of the two effects, with the keys as its constants.
    template <class Effect>
    static rt::ClassBuilder<Effect> define(const char* unit, const char* name) {
        return rt::defineClass<Effect, BaseEffect>(unit, name)
            .template constructor<int>()
            .constant("SPEED", SPEED)
            .constant("INTENSITY", INTENSITY)
            .constant("WIDTH", WIDTH)
            .constant("EFFECT", EFFECT)
            .constant("COLOR", COLOR)
            .constant("BLUR_WIDTH", BLUR_WIDTH)
            .constant("IS_LOOP", IS_LOOP);
    }

protected:
    /// The mask is this much wider and higher than the copy, to leave room for the glow.
    static constexpr double maskMargin = 60;

    struct Options {
        double speed;
        double intensity = 30;
        double width = 100;
        bool effect = true;
        QString color = EffectColorType::BLUE;
        double blurWidth = 3;
        bool isLoop = true;

        void read(const rt::Value& record);
    };

    ShineEffect(int id, double defaultSpeed) : BaseEffect(id), options_{.speed = defaultSpeed} {}

    /// Lays the copy over the target. False when the effect is disposed of or the target holds no children.
    bool attach();
    /// False when the copy was not attached.
    bool detach();

    Options options_;
    rt::Ref<rt::Shape> mask_;
    QSizeF maskSize_;

private:
    rt::Ref<rt::Sprite> animationLayer_;
};

} // namespace framework
