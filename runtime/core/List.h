#pragma once

#include "runtime/core/Object.h"

namespace rt {

/// A live sequence of values. Like Dictionary, it is plain data and belongs to no domain.
class List final : public Object {
public:
    static Ref<List> create(std::vector<Value> items = {});

    std::vector<Value>& items() { return items_; }
    const std::vector<Value>& items() const { return items_; }
    int length() const { return static_cast<int>(items_.size()); }

    /// The items joined by ",".
    QString toString() const override;

private:
    explicit List(std::vector<Value> items) : Object(PlainData{}), items_(std::move(items)) {}

    std::vector<Value> items_;
};

} // namespace rt
