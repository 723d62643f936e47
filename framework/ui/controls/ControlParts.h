#pragma once

// How the controls turn the texts of their styles into parts and layout rules.

#include "framework/geom/InnerRectangle.h"
#include "framework/geom/OuterRectPos.h"
#include "framework/ui/ComponentFactory.h"
#include "framework/utils/ClassUtils.h"
#include "framework/utils/ObjectUtils.h"
#include "runtime/core/Convert.h"

namespace framework {

/// Stores a property's text. False when it is the one that was there.
inline bool storeIfNew(QString& property, const QString& text) {
    return std::exchange(property, text) != text;
}

/// Throws an Error for an unknown style, for one that makes no `T`, and for one that is among its own parts.
template <class T = rt::DisplayObject>
rt::Ref<T> partFromStyle(const rt::Object& owner, const QString& stylename) {
    return rt::fromValue<rt::Ref<T>>(owner.singleton<ComponentFactory>().creatPart(stylename));
}

/// Disposes of a part and stores its successor. False when the two are the same.
template <class T>
bool replacePart(rt::Ref<T>& part, rt::Ref<T> successor) {
    if (part == successor)
        return false;
    ObjectUtils::release(part);
    part = std::move(successor);
    return true;
}

/// Makes an InnerRectangle or an OuterRectPos from a comma list; the wrong count of numbers throws an Error.
template <class Rule>
rt::Ref<Rule> layoutRuleFrom(const rt::Object& owner, const QString& numbers) {
    const char* classname =
        std::same_as<Rule, InnerRectangle> ? ClassUtils::INNERRECTANGLE : ClassUtils::OUTTERRECPOS;
    const rt::Arguments arguments = ComponentFactory::asArguments(numbers);
    return rt::fromValue<rt::Ref<Rule>>(owner.singleton<ClassUtils>().CreatInstance(classname, arguments));
}

} // namespace framework
