#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Dictionary.h"
#include "runtime/core/List.h"
#include "runtime/tween/Easing.h"

#include <limits>

namespace rt {
class DisplayObjectContainer;
}

namespace framework {

/// One game's settings, its digest tables and the builders of resource addresses.
class ComponentSetting final : public rt::Object {
public:
    static constexpr const char* ALPHA_LAYER_FILTER = "alphaLayerGilter";
    static constexpr const char* MD5_FILE_NAME = "resouececheck.sq";
    static constexpr const char* CORE_MODULE_NAME = "core.xml";
    /// Stands for the digest of a file that the checksum list does not name.
    static constexpr const char* unknownMd5 = "orvik";

    /// A wrapped file is five bytes of anything, its own digest, and then its payload.
    static constexpr int wrappedDigestOffset = 5;
    static constexpr int wrappedPayloadOffset = 37;

    // Controls. Button times are in milliseconds, combo-box times in seconds.
    int BUTTON_PRESS_START_TIME = 500;
    int BUTTON_PRESS_STEP_TIME = 100;
    double COMBOBOX_HIDE_TIME = 0;
    double COMBOBOX_SHOW_TIME = 0.5;
    rt::Easing COMBOBOX_HIDE_EASE_FUNCTION = rt::Easing::SineIn;
    rt::Easing COMBOBOX_SHOW_EASE_FUNCTION = rt::Easing::SineInOut;
    rt::Ref<rt::DisplayObjectContainer> COMBOX_LIST_LAYER;
    QString BITMAPDATA_TAG_NAME = "bitmapData";
    QString BITMAP_TAG_NAME = "bitmap";
    QString SIMPLE_ALERT_STYLE = "SimpleAlert";
    QString FUNCTION_ALERT_STLE = "FunctionAlert";
    QString USEBINDPOINT_ALERT_STYLE = "UseBindPointAlertStyle";
    QString WITHCHOICE_ALERT_STYLE = "WithChoiceAlertStyle";
    QString CHATINVIE_ALERT_STYLE = "ChatInvieAlertStyle";
    QString SIMPLE_BITMAP_BUTTON_FILTER = "null,lightFilter,null,grayFilter";
    int ALERT_BUTTON_GAPE = 30;
    int SCROLL_UINT_INCREMENT = 1;
    int SCROLL_BLOCK_INCREMENT = 20;
    unsigned DISPLACEMENT_OFFSET = 1;
    bool use3D = false;

    // What the game loader takes from its start-up parameters and from the game configuration.
    QString LANGUAGE;
    QString REQUEST_PATH;
    QString TEMPLATE_PATH;
    QString RESOURCE_PATH;
    QString BACKUP_RESOURCE_PATH;
    QString VERTION_PATH;
    QString SITE;
    bool ISFROMHTTPS = false;
    bool STEAM = false;
    double LOGIN_RND = std::numeric_limits<double>::quiet_NaN();

    // The game client's own builders, which take the place of those below.
    rt::Callback<QString(const QString& module)> ResloveConfigXMLPathCall;
    rt::Callback<QString()> ResloveConfigZipPathCall;
    rt::Callback<QString(const QString& module)> ResloveConfigUISourcePathCall;
    rt::Callback<QString()> storyMoviePathCall;

    /// The digests of the wrapped files.
    rt::Ref<rt::List> MD5_OBJECT = rt::List::create();
    /// Address to digest. Keys are stored as given, so only those in normal form are ever looked up.
    rt::Ref<rt::Dictionary> md5Dic = rt::Dictionary::create();
    /// Address to digest, for the wrapped files only.
    rt::Ref<rt::Dictionary> checkMD5 = rt::Dictionary::create();

    /// The normal form of an address: without its query, and in lower case.
    static QString getMD5FilePathByUrl(const QString& path);
    static QString getMD5FileNameByFilePath(const QString& path);
    /// True when the bytes carry that digest in their header.
    static bool compareMD5(const QByteArray& bytes, const QString& md5);
    /// `unknownMd5` for a file that is not listed, and empty for an empty address.
    QString getUrlMd5(const QString& url) const;
    /// True when the digest is that of a wrapped file.
    bool checkNeedAnalyzeMd5(const QString& md5) const;

    QString getUISizeXMLPath() const;
    QString getUIConfigXMLPath(const QString& module) const;
    QString getUIConfigZIPPath() const;
    QString getUISourcePath(const QString& module) const;
    QString LanguagePath() const;
    QString ZhanPath() const;
    QString AgentZhanPath() const;
    QString templatePath() const;
    QString newbieConfigPath() const;
    QString newGuildHelpPath() const;
    QString getProjectSourcePath(const QString& project) const;
    QString getOuterCityMapsData(int name) const;
    QString getOuterCityTilesData(int name) const;
    QString mapNameMoviePath(int mapId) const;
    QString getBattleMapPath(int mapAssetId) const;
    QString getStoryMoviePath() const;

private:
    void sever() override;

    QString inLanguageFolder(const QString& file) const;
};

} // namespace framework
