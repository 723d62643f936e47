/*
 * Resolves qualified class names through uiSourceDomain and builds instances from the classes
 * found there. CreatInstance goes through getDefinition, while classIsBitmapData uses findClass
 * and inspects the result. These three are registered as static methods but read the domain from
 * an instance, so the domain has to be set before they are called. classIsComponent only compares
 * names and needs no domain.
 */
#include "framework/utils/ClassUtils.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {

constexpr std::size_t mostArguments = 13;
constexpr const char* bitmapDataClass = "runtime.BitmapData";

const auto registration = rt::defineClass<ClassUtils>(codeUnit, "com.fennick.utils.ClassUtils")
                              .constant("INNERRECTANGLE", ClassUtils::INNERRECTANGLE)
                              .constant("OUTTERRECPOS", ClassUtils::OUTTERRECPOS)
                              .constant("RECTANGLE", ClassUtils::RECTANGLE)
                              .constant("COLOR_MATIX_FILTER", ClassUtils::COLOR_MATIX_FILTER)
                              .staticMethod("CreatInstance", &ClassUtils::CreatInstance)
                              .staticMethod("getDefinition", &ClassUtils::getDefinition)
                              .staticMethod("classIsBitmapData", &ClassUtils::classIsBitmapData)
                              .staticMethod("classIsComponent", &ClassUtils::classIsComponent);

rt::Error illegalOperation(const QString& message) {
    return {"IllegalOperationError", 0, message};
}

} // namespace

rt::Ref<rt::Object> ClassUtils::CreatInstance(const QString& className, const rt::Arguments& args) const {
    const rt::Ref<rt::Class> definition = getDefinition(className);
    // The class is checked before the argument count, so an unknown name with 14 arguments reports
    // the name.
    if (!definition)
        throw illegalOperation("can't fi1nd the class of\"" + className + "\"in current domain");
    if (args.size() > mostArguments)
        throw illegalOperation("arguments too long");
    return definition->instantiate(args);
}

rt::Ref<rt::Class> ClassUtils::getDefinition(const QString& classname) const {
    return uiSourceDomain->getDefinition(classname);
}

bool ClassUtils::classIsBitmapData(const QString& classname) const {
    const rt::Ref<rt::Class> definition = uiSourceDomain->findClass(classname);
    // A name that is not found, or a class without a base, leaves this null, and the answer is
    // then false.
    const rt::ClassInfo* base = definition ? definition->info().base() : nullptr;
    return base && base->name == bitmapDataClass;
}

bool ClassUtils::classIsComponent(const QString& classname) {
    return classname != "com.fennick.ui.text.FilterFrameText";
}

} // namespace framework
