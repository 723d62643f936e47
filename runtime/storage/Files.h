#pragma once

#include "runtime/core/Object.h"
#include "runtime/storage/Folder.h"

namespace rt {

/// The service that holds the app's two directories: `service<Files>().storage().read("estado.txt")`.
class Files final : public Object {
public:
    Files();

    /// What ships with the app.
    const Folder& package() const { return package_; }
    /// The app's private storage.
    PrivateFolder& storage() { return storage_; }

private:
    Folder package_;
    PrivateFolder storage_;
};

} // namespace rt
