#include "gameloader/Downloads.h"

#include "framework/ui/ComponentSetting.h"

namespace gameloader {

rt::FormFields loginFields(const rt::Object& caller) {
    return {{"rnd", caller.singleton<framework::ComponentSetting>().LOGIN_RND}};
}

} // namespace gameloader
