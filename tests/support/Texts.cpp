#include "tests/support/Texts.h"

namespace test {

rt::Ref<rt::TextField> topmostText(const rt::Ref<rt::DisplayObject>& object, const TextTest& matches) {
    if (!object->visible())
        return nullptr;
    if (const auto field = object.as<rt::TextField>())
        return matches(field->text()) ? field : nullptr;
    const auto children = object->childSpan();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const auto found = topmostText(*child, matches))
            return found;
    }
    return nullptr;
}

} // namespace test
