// The launcher's list of the game files to keep, as the web service answers it and as it is stored in
// cache/lista.bin, which is the answer kept as it came: inflated, its header checked and its entries read.

#include "fuzz/support/Fuzzing.h"
#include "launcher/companion/cache/ListaCache.h"
#include "runtime/core/Error.h"

#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto lista = launcher::leerLista(fuzz::bytes(data, size).toByteArray());
        if (!lista)
            return 0;
        double total = 0;
        for (qsizetype i = 0; i < lista->size(); ++i) {
            total += lista->tamano(i) + static_cast<double>(lista->clave(i).size() + lista->md5(i).size() +
                                                            lista->path(i).size());
            if (i > 0)
                total += lista->compararClaves(i - 1, i);
        }
        std::ignore = total;
    } catch (const rt::Error&) {
        // The launcher goes on without the list.
    }
    return 0;
}
