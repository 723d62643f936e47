#pragma once

#include "framework/ui/ComponentFactory.h"
#include "framework/ui/LayerManager.h"
#include "runtime/core/DefineClass.h"
#include "tests/framework/FrameworkTest.h"

namespace test {

/// The framework with its layers set up, and short ways to styles and plain displays.
class StyleTest : public FrameworkTest {
public:
    /// The code unit of the classes that tests name in their styles.
    static constexpr const char* unit = "style tests";

protected:
    StyleTest() {
        rig.domain().defineUnit(unit);
        layers().setup(&stage());
    }

    framework::ComponentFactory& factory() { return singleton<framework::ComponentFactory>(); }
    framework::LayerManager& layers() { return singleton<framework::LayerManager>(); }

    void addStyles(const QString& elements, const QString& setName = "test") {
        factory().setup(*rt::Xml::parse(rt::format("<style name='{}'>{}</style>", setName, elements)));
    }

    template <class T = rt::Sprite>
    rt::Ref<T> box(double width, double height) {
        const auto sprite = rig.make<T>();
        sprite->graphics().beginFill(0x336699).drawRect(0, 0, width, height).endFill();
        return sprite;
    }
};

} // namespace test
