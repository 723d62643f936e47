/*
 * Opens the app's window and makes the launcher in a new domain of its runtime.
 */
#include "launcher/Lanzador.h"
#include "runtime/core/Runtime.h"
#include "runtime/host/Host.h"

int main(int, char** argv) {
    return rt::runInWindow("Quenfield", argv[0],
                           [](rt::Runtime& runtime) { runtime.createDomain()->make<launcher::Lanzador>(); });
}
