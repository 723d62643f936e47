#pragma once

#include "framework/loader/DisplayLoader.h"
#include "runtime/core/Class.h"

#include <optional>

namespace framework {

/// Loads a code module, which may be wrapped and scrambled, into the domain of
/// `DisplayLoaderStatics::Context`.
class ModuleLoader final : public DisplayLoader {
public:
    /// The classes of the modules; `game` is any domain of the game. Both throw an Error while there is no
    /// context, and `getDefinition` for an unknown name.
    static rt::Ref<rt::Class> getDefinition(rt::Domain& game, const QString& classname);
    static bool hasDefinition(rt::Domain& game, const QString& classname);
    /// Restores a scrambled module; nothing when the bytes are too few to be one.
    static std::optional<QByteArray> decry(const QByteArray& src);

    void loadFromBytes(const QByteArray& bytes, LoaderInfo& record) override;
    void analyMd5(const QByteArray& content);
    /// The module's display content is unloaded, and its classes stay.
    void dispose() override;

private:
    std::optional<QByteArray> unwrap(const QByteArray& content) const;
    bool hasExpectedSize(const QByteArray& content) const;
    void loadModule();
    void stopWaiting();

    /// Held while it waits to be loaded.
    QByteArray module_;
};

} // namespace framework
