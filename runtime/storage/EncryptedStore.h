#pragma once

#include "runtime/core/Object.h"

#include <optional>

namespace rt {

class Dictionary;

namespace errors {
inline constexpr int storeFailure = 403;
}

/// The service that keeps small secrets between runs, under a key made for this installation. Each change is
/// written at once, and a damaged store reads as empty. A failure throws an Error and changes nothing.
class EncryptedStore final : public Object {
public:
    enum class Condition { Working, Failing, Absent };

    bool isAvailable() const { return condition_ != Condition::Absent; }

    /// Nothing when there is no such item.
    std::optional<QByteArray> item(const QString& name);
    void setItem(const QString& name, const QByteArray& bytes);
    void removeItem(const QString& name);

    /// Stands in for a device whose store is broken or missing.
    void simulate(Condition condition) { condition_ = condition; }

private:
    Ref<Dictionary> load();
    void save(const Ref<Dictionary>& items);

    Condition condition_ = Condition::Working;
};

} // namespace rt
