/*
 * Builds the addresses of the game's resources from the configured base paths, and answers
 * questions about file digests. Most interface files go through inLanguageFolder and then
 * getProjectSourcePath, which decides whether RESOURCE_PATH is put in front; map, image and
 * template addresses join their base path directly. Three of the interface builders first look for
 * a callback, whose answer replaces the default address entirely. Paths are joined as plain text,
 * so the base paths must be set, with their closing slash, before an address is asked for.
 */
#include "framework/ui/ComponentSetting.h"

#include "framework/CodeUnit.h"
#include "framework/loader/DisplayLoaderStatics.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <QDebug>

namespace framework {

namespace {

// The entries given as static fields are ordinary members of the C++ class, so their values belong
// to a ComponentSetting instance. The digest offsets and unknownMd5 are not registered, and only
// C++ code can use them.
const auto registration =
    rt::defineClass<ComponentSetting>(codeUnit, "com.fennick.ui.ComponentSetting")
        .constant("ALPHA_LAYER_FILTER", ComponentSetting::ALPHA_LAYER_FILTER)
        .constant("MD5_FILE_NAME", ComponentSetting::MD5_FILE_NAME)
        .constant("CORE_MODULE_NAME", ComponentSetting::CORE_MODULE_NAME)
        .staticField("BUTTON_PRESS_START_TIME", &ComponentSetting::BUTTON_PRESS_START_TIME)
        .staticField("BUTTON_PRESS_STEP_TIME", &ComponentSetting::BUTTON_PRESS_STEP_TIME)
        .staticField("COMBOBOX_HIDE_TIME", &ComponentSetting::COMBOBOX_HIDE_TIME)
        .staticField("COMBOBOX_SHOW_TIME", &ComponentSetting::COMBOBOX_SHOW_TIME)
        .staticField("COMBOBOX_HIDE_EASE_FUNCTION", &ComponentSetting::COMBOBOX_HIDE_EASE_FUNCTION)
        .staticField("COMBOBOX_SHOW_EASE_FUNCTION", &ComponentSetting::COMBOBOX_SHOW_EASE_FUNCTION)
        .staticField("COMBOX_LIST_LAYER", &ComponentSetting::COMBOX_LIST_LAYER)
        .staticField("BITMAPDATA_TAG_NAME", &ComponentSetting::BITMAPDATA_TAG_NAME)
        .staticField("BITMAP_TAG_NAME", &ComponentSetting::BITMAP_TAG_NAME)
        .staticField("SIMPLE_ALERT_STYLE", &ComponentSetting::SIMPLE_ALERT_STYLE)
        .staticField("FUNCTION_ALERT_STLE", &ComponentSetting::FUNCTION_ALERT_STLE)
        .staticField("USEBINDPOINT_ALERT_STYLE", &ComponentSetting::USEBINDPOINT_ALERT_STYLE)
        .staticField("WITHCHOICE_ALERT_STYLE", &ComponentSetting::WITHCHOICE_ALERT_STYLE)
        .staticField("CHATINVIE_ALERT_STYLE", &ComponentSetting::CHATINVIE_ALERT_STYLE)
        .staticField("SIMPLE_BITMAP_BUTTON_FILTER", &ComponentSetting::SIMPLE_BITMAP_BUTTON_FILTER)
        .staticField("ALERT_BUTTON_GAPE", &ComponentSetting::ALERT_BUTTON_GAPE)
        .staticField("SCROLL_UINT_INCREMENT", &ComponentSetting::SCROLL_UINT_INCREMENT)
        .staticField("SCROLL_BLOCK_INCREMENT", &ComponentSetting::SCROLL_BLOCK_INCREMENT)
        .staticField("DISPLACEMENT_OFFSET", &ComponentSetting::DISPLACEMENT_OFFSET)
        .staticField("use3D", &ComponentSetting::use3D)
        .staticField("LANGUAGE", &ComponentSetting::LANGUAGE)
        .staticField("REQUEST_PATH", &ComponentSetting::REQUEST_PATH)
        .staticField("TEMPLATE_PATH", &ComponentSetting::TEMPLATE_PATH)
        .staticField("RESOURCE_PATH", &ComponentSetting::RESOURCE_PATH)
        .staticField("BACKUP_RESOURCE_PATH", &ComponentSetting::BACKUP_RESOURCE_PATH)
        .staticField("VERTION_PATH", &ComponentSetting::VERTION_PATH)
        .staticField("SITE", &ComponentSetting::SITE)
        .staticField("ISFROMHTTPS", &ComponentSetting::ISFROMHTTPS)
        .staticField("STEAM", &ComponentSetting::STEAM)
        .staticField("LOGIN_RND", &ComponentSetting::LOGIN_RND)
        .staticField("ResloveConfigXMLPathCall", &ComponentSetting::ResloveConfigXMLPathCall)
        .staticField("ResloveConfigZipPathCall", &ComponentSetting::ResloveConfigZipPathCall)
        .staticField("ResloveConfigUISourcePathCall", &ComponentSetting::ResloveConfigUISourcePathCall)
        .staticField("storyMoviePathCall", &ComponentSetting::storyMoviePathCall)
        .staticField("MD5_OBJECT", &ComponentSetting::MD5_OBJECT)
        .staticField("md5Dic", &ComponentSetting::md5Dic)
        .staticField("checkMD5", &ComponentSetting::checkMD5)
        .staticProperty("LanguagePath", &ComponentSetting::LanguagePath)
        .staticProperty("ZhanPath", &ComponentSetting::ZhanPath)
        .staticProperty("AgentZhanPath", &ComponentSetting::AgentZhanPath)
        .staticProperty("templatePath", &ComponentSetting::templatePath)
        .staticProperty("newbieConfigPath", &ComponentSetting::newbieConfigPath)
        .staticProperty("newGuildHelpPath", &ComponentSetting::newGuildHelpPath)
        .staticMethod("getMD5FilePathByUrl", &ComponentSetting::getMD5FilePathByUrl)
        .staticMethod("getMD5FileNameByFilePath", &ComponentSetting::getMD5FileNameByFilePath)
        .staticMethod("compareMD5", &ComponentSetting::compareMD5)
        .staticMethod("getUrlMd5", &ComponentSetting::getUrlMd5)
        .staticMethod("checkNeedAnalyzeMd5", &ComponentSetting::checkNeedAnalyzeMd5)
        .staticMethod("getUISizeXMLPath", &ComponentSetting::getUISizeXMLPath)
        .staticMethod("getUIConfigXMLPath", &ComponentSetting::getUIConfigXMLPath)
        .staticMethod("getUIConfigZIPPath", &ComponentSetting::getUIConfigZIPPath)
        .staticMethod("getUISourcePath", &ComponentSetting::getUISourcePath)
        .staticMethod("getProjectSourcePath", &ComponentSetting::getProjectSourcePath)
        .staticMethod("getOuterCityMapsData", &ComponentSetting::getOuterCityMapsData)
        .staticMethod("getOuterCityTilesData", &ComponentSetting::getOuterCityTilesData)
        .staticMethod("mapNameMoviePath", &ComponentSetting::mapNameMoviePath)
        .staticMethod("getBattleMapPath", &ComponentSetting::getBattleMapPath)
        .staticMethod("getStoryMoviePath", &ComponentSetting::getStoryMoviePath);

} // namespace

// Lets go of the callbacks and the display layer, which may hold on to other objects. Afterwards
// the builders for the interface XML, ZIP and source files give their default addresses again.
void ComponentSetting::sever() {
    ResloveConfigXMLPathCall = ResloveConfigUISourcePathCall = nullptr;
    ResloveConfigZipPathCall = storyMoviePathCall = nullptr;
    COMBOX_LIST_LAYER = nullptr;
}

QString ComponentSetting::getMD5FilePathByUrl(const QString& path) {
    // Without a '?', indexOf gives -1, and left(-1) returns the whole text. "UI/A.PNG?v=1" becomes
    // "ui/a.png", and an address that starts with '?' becomes empty.
    return path.left(path.indexOf('?')).toLower();
}

QString ComponentSetting::getMD5FileNameByFilePath(const QString& path) {
    const QString normalForm = getMD5FilePathByUrl(path);
    // Without a slash, lastIndexOf gives -1 and the name starts at 0, so the whole text is the
    // name. An address that ends in a slash gives an empty name.
    return normalForm.mid(normalForm.lastIndexOf('/') + 1);
}

// Compares the text stored in the header with the expected one, and computes no digest from the
// payload. Upper and lower case count as different.
bool ComponentSetting::compareMD5(const QByteArray& bytes, const QString& md5) {
    const QByteArray digest = md5.toUtf8();
    // With a digest of 32 characters the bytes must number at least 5 + 32 = 37, which is where
    // the payload starts. Shorter input is refused without the log message that a mismatch gets.
    if (bytes.size() < wrappedDigestOffset + digest.size())
        return false;
    if (bytes.mid(wrappedDigestOffset, digest.size()) == digest)
        return true;
    qDebug("文件解码失败");
    return false;
}

// The address is normalised before the lookup, so the query and the case of a request make no
// difference. This only works for entries whose keys were stored in normal form.
QString ComponentSetting::getUrlMd5(const QString& url) const {
    const QString normalForm = getMD5FilePathByUrl(url);
    if (normalForm.isEmpty())
        return {};
    const rt::Value digest = md5Dic->value(normalForm);
    // An unlisted file gives a non-empty text, so a caller can tell it from an empty address.
    return digest.isNull() ? unknownMd5 : digest.toString();
}

bool ComponentSetting::checkNeedAnalyzeMd5(const QString& md5) const {
    // Walks the whole list on each call, so the cost grows with the number of wrapped files.
    return std::ranges::count(MD5_OBJECT->items(), rt::Value(md5)) > 0;
}

// In debug mode the path stays relative, without RESOURCE_PATH. Otherwise, with RESOURCE_PATH
// "res/", "ui/a.xml" becomes "res/ui/a.xml"; no slash is added between the two.
QString ComponentSetting::getProjectSourcePath(const QString& project) const {
    return singleton<DisplayLoaderStatics>().isDebug ? project : RESOURCE_PATH + project;
}

// With LANGUAGE "zh_cn", "newbie.xml" becomes "ui/zh_cn/newbie.xml", which then follows the debug
// rule of getProjectSourcePath. LANGUAGE must be set by then, or its folder name is empty.
QString ComponentSetting::inLanguageFolder(const QString& file) const {
    return getProjectSourcePath("ui/" + LANGUAGE + "/" + file);
}

// The folder is fixed, so every language reads the same size file.
QString ComponentSetting::getUISizeXMLPath() const {
    return getProjectSourcePath("ui/zh_cn/size.xml");
}

QString ComponentSetting::getUIConfigXMLPath(const QString& module) const {
    // The callback's address is returned as it is: neither LANGUAGE, RESOURCE_PATH nor debug mode
    // affects it. Only this path is logged, not the default one.
    if (!ResloveConfigXMLPathCall)
        return inLanguageFolder("xml/" + module + ".xml");
    const QString address = ResloveConfigXMLPathCall(module);
    qDebug("ComponentSetting.RESOURCE_PATH url : %s", qUtf8Printable(address));
    return address;
}

QString ComponentSetting::getUIConfigZIPPath() const {
    // The default archive address ends in .png, so the extension cannot be used to recognise it as
    // a ZIP.
    return ResloveConfigZipPathCall ? ResloveConfigZipPathCall() : inLanguageFolder("xml/xml.png");
}

// For module "core" the default ends in "swf/core.swf", inside the language folder.
QString ComponentSetting::getUISourcePath(const QString& module) const {
    return ResloveConfigUISourcePathCall ? ResloveConfigUISourcePathCall(module)
                                         : inLanguageFolder("swf/" + module + ".swf");
}

QString ComponentSetting::LanguagePath() const {
    return inLanguageFolder("language.txt");
}

// Template files depend on TEMPLATE_PATH alone, so neither the language nor debug mode changes
// this address or the next two.
QString ComponentSetting::ZhanPath() const {
    return TEMPLATE_PATH + "zip_dirty.txt";
}

QString ComponentSetting::AgentZhanPath() const {
    return TEMPLATE_PATH + "proxy_dirty.txt";
}

QString ComponentSetting::templatePath() const {
    return TEMPLATE_PATH + "tempinfos.xml";
}

QString ComponentSetting::newbieConfigPath() const {
    return inLanguageFolder("newbie.xml");
}

QString ComponentSetting::newGuildHelpPath() const {
    return inLanguageFolder("newguildhelp.xml");
}

// RESOURCE_PATH is put in front even in debug mode, unlike in getProjectSourcePath. The number
// serves as folder and file name: 5 gives "maps/5/5.maps".
QString ComponentSetting::getOuterCityMapsData(int name) const {
    return RESOURCE_PATH + rt::format("maps/{}/{}.maps", name, name);
}

// Lies in the same folder as the .maps file of that number, and differs only in its extension,
// ".titles".
QString ComponentSetting::getOuterCityTilesData(int name) const {
    return RESOURCE_PATH + rt::format("maps/{}/{}.titles", name, name);
}

QString ComponentSetting::mapNameMoviePath(int mapId) const {
    return RESOURCE_PATH + rt::format("images/mapName/{}.png", mapId);
}

// The id is used twice: 12 gives "sceneIma/12/map12.swf" after RESOURCE_PATH.
QString ComponentSetting::getBattleMapPath(int mapAssetId) const {
    return RESOURCE_PATH + rt::format("sceneIma/{}/map{}.swf", mapAssetId, mapAssetId);
}

// Has no default address, so storyMoviePathCall must be assigned before this is called; sever
// clears it.
QString ComponentSetting::getStoryMoviePath() const {
    return storyMoviePathCall();
}

} // namespace framework
