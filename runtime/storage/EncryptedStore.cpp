#include "runtime/storage/EncryptedStore.h"

#include "runtime/codec/Seal.h"
#include "runtime/codec/SecureRandom.h"
#include "runtime/core/Dictionary.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/Serialization.h"

namespace rt {

namespace {

constexpr const char* KEY_FILE = "store/key";
constexpr const char* ITEMS_FILE = "store/items";

/// A file that is there but cannot be read just now must not be taken for empty and then overwritten.
QByteArray contentOf(const Folder& folder, const QString& name) {
    const auto content = folder.read(name);
    if (!content && folder.exists(name))
        throw Error("IOError", errors::storeFailure, "The encrypted store cannot be read.");
    return content.value_or(QByteArray());
}

/// What is not a dictionary of items reads as none, as a damaged file does, so that the next change
/// replaces it.
Ref<Dictionary> itemsIn(QByteArrayView plain) {
    try {
        if (const auto items = deserialize(plain).as<Dictionary>())
            return items;
    } catch (const Error&) {
    }
    return Dictionary::create();
}

} // namespace

std::optional<QByteArray> EncryptedStore::item(const QString& name) {
    const Value value = load()->value(name);
    return value.isBytes() ? std::optional(value.toBytes()) : std::nullopt;
}

void EncryptedStore::setItem(const QString& name, const QByteArray& bytes) {
    const auto items = load();
    items->insert(name, bytes);
    save(items);
}

void EncryptedStore::removeItem(const QString& name) {
    if (const auto items = load(); items->contains(name)) {
        items->remove(name);
        save(items);
    }
}

Ref<Dictionary> EncryptedStore::load() {
    if (condition_ != Condition::Working)
        throw Error("Error", errors::storeFailure, "The encrypted store does not work.");
    const Folder& storage = service<Files>().storage();
    const auto plain = unseal(contentOf(storage, KEY_FILE), contentOf(storage, ITEMS_FILE));
    return plain ? itemsIn(*plain) : Dictionary::create();
}

void EncryptedStore::save(const Ref<Dictionary>& items) {
    PrivateFolder& storage = service<Files>().storage();
    QByteArray key = contentOf(storage, KEY_FILE);
    if (key.size() != SEAL_KEY_SIZE) {
        key = secureRandomBytes(SEAL_KEY_SIZE);
        storage.replace(KEY_FILE, key);
    }
    storage.replace(ITEMS_FILE, seal(key, serialize(items)));
}

} // namespace rt
