#pragma once

#include "runtime/core/ClassInfo.h"
#include "runtime/core/Object.h"

namespace rt {

/// A class as one domain defines it. Its members by name (`get`, `set`, `call`) are the static ones.
class Class final : public Object {
public:
    explicit Class(std::shared_ptr<const ClassInfo> info) : info_(std::move(info)) {}

    const ClassInfo& info() const { return *info_; }
    /// A new instance in the defining domain. Throws an Error when the class offers no constructor.
    Ref<Object> instantiate(const Arguments& arguments = {}) const;
    /// True for instances of subclasses too.
    bool isInstance(const Value& value) const;

    QString toString() const override;

private:
    std::optional<Value> dynamicMember(const QString& name) override;
    bool setDynamicMember(const QString& name, const Value& value) override;

    std::shared_ptr<const ClassInfo> info_;
};

} // namespace rt
