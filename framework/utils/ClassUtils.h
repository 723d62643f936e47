#pragma once

#include "runtime/core/Domain.h"

namespace framework {

/// Looks classes up, and creates instances, by qualified name in the game's class domain.
class ClassUtils final : public rt::Object {
public:
    static constexpr const char* INNERRECTANGLE = "com.fennick.geom.InnerRectangle";
    static constexpr const char* OUTTERRECPOS = "com.fennick.geom.OuterRectPos";
    static constexpr const char* RECTANGLE = "runtime.Rectangle";
    static constexpr const char* COLOR_MATIX_FILTER = "runtime.ColorMatrixFilter";

    /// Every lookup throws an Error until this is set.
    rt::Ref<rt::Domain> uiSourceDomain;

    /// Throws an Error for an undefined name and for more than 13 arguments.
    rt::Ref<rt::Object> CreatInstance(const QString& className, const rt::Arguments& args = {}) const;
    rt::Ref<rt::Class> getDefinition(const QString& classname) const;
    /// True for the direct subclasses of BitmapData only.
    bool classIsBitmapData(const QString& classname) const;
    /// False for the filtered text field, and true for every other name.
    static bool classIsComponent(const QString& classname);

private:
    void sever() override { uiSourceDomain = nullptr; }
};

} // namespace framework
