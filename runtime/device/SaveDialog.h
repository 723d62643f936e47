#pragma once

#include "runtime/core/Callback.h"

namespace rt {

struct SaveOutcome {
    enum class Kind { Saved, Cancelled, Failed };

    Kind kind;
    /// The chosen file's full path.
    QString path;
    /// Why the file could not be written.
    QString message;
};

/// Lets the user choose where a document goes, and writes it there. A service.
class SaveDialog final : public Object {
public:
    using Done = Callback<void(const SaveOutcome&)>;

    /// Returns at once. Throws an Error when the dialog cannot be opened, or is open already.
    void save(const QString& title, const QString& fileName, QByteArray contents, Done done);

private:
    void finish(const std::optional<QString>& path, const QByteArray& contents);
    void sever() override { done_ = nullptr; }

    Done done_;
};

} // namespace rt
