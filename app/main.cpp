#include "runtime/core/Runtime.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"

int main(int, char** argv) {
    return rt::runInWindow("Quenfield", argv[0], [](rt::Runtime& runtime) {
        const rt::Ref<rt::Domain> launcherDomain = runtime.createDomain();
        runtime.service<rt::Stage>().addChild(launcherDomain->make<rt::Sprite>());
    });
}
