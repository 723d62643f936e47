#include "gameloader/RegisterLuncher.h"

namespace gameloader {

void RegisterLuncher::lunch(rt::Ref<rt::Xml>, rt::Ref<UserInfo>, rt::Stage&, bool, rt::Callback<void()>) {
    throw rt::Error("Characters cannot be created yet.");
}

} // namespace gameloader
