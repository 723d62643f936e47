#pragma once

#include "runtime/input/KeyboardEvent.h"

#include <QSet>

namespace rt {

/// The service that takes keys and typed text to the native field that has the focus, else to the stage's
/// focus, else to the stage.
class KeyRouter final : public Object {
public:
    /// `text` is what the key types, if anything.
    void press(Key key, const QString& text = {});
    void release(Key key);
    /// Text that comes without a key, from an input method.
    void type(const QString& text);

private:
    bool sendToStage(const QString& type, Key key);

    /// The stage never saw these go down, so it does not see them come up.
    QSet<int> heldByNativeField_;
};

} // namespace rt
