// An avatar resource, as the download queue hands it to the avatar loader: its header is read, its movie is
// loaded into the avatars' class domain, and a frame is painted.

#include "framework/loader/LoaderManagerII.h"
#include "fuzz/game/support/GameRig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::GameRig game;
    game.serve("role/101.bswf", fuzz::bytesOf(data, size));
    game.singleton<framework::LoaderManagerII>().load(fuzz::GameRig::base + "role/101.bswf",
                                                      framework::LoaderInfo::DOMAIN_RESOURCE_LOADER,
                                                      framework::LoaderPriority::Priority_8);
    game.settle();
    game.paint();
    return 0;
}
