#include "fuzz/support/Fuzzing.h"

#include "runtime/codec/Seal.h"
#include "runtime/core/Error.h"
#include "runtime/storage/EncryptedStore.h"
#include "runtime/storage/Files.h"

namespace {
// Where the store keeps its key and its sealed items.
constexpr const char* KEY_FILE = "store/key";
constexpr const char* ITEMS_FILE = "store/items";
} // namespace

// The encrypted store's items as they come out of the seal: the store's own key seals the input into its
// file, and the store then reads, adds and removes items over it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startApplication();
    test::Rig rig;
    auto& store = rig.service<rt::EncryptedStore>();
    auto& storage = rig.service<rt::Files>().storage();
    store.setItem("sesion", "made for the key");
    const QByteArray key = storage.read(KEY_FILE).value_or(QByteArray());
    storage.replace(ITEMS_FILE, rt::seal(key, fuzz::bytes(data, size)));
    try {
        std::ignore = store.item("sesion");
        store.setItem("opciones", "sonido=1");
        store.removeItem("sesion");
        std::ignore = store.item("opciones");
    } catch (const rt::Error&) {
    }
    return 0;
}
