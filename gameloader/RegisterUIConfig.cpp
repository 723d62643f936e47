#include "gameloader/RegisterUIConfig.h"

#include "gameloader/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace gameloader {

namespace {

const auto registration = rt::defineClass<RegisterUIConfig>(codeUnit, "RegisterUIConfig")
                              .staticMethod("getXML", &RegisterUIConfig::getXML);

constexpr char sheet[] = R"(
<style name="mainloadingii" source="ui/zh_cn/swf/mainloadingii.swf">
  <sets>
    <set stylename="core.normal_f" type="runtime.GlowFilter" args="0x000000,1,5,5,3"/>
    <set stylename="core.DefaultFilter" type="runtime.ColorMatrixFilter"
      args="1,0,0,0,0,0,1,0,0,0,0,0,1,0,0,0,0,0,1,0"/>
    <set stylename="core.LightFilter" type="runtime.ColorMatrixFilter"
      args="1,0,0,0,25,0,1,0,0,25,0,0,1,0,25,0,0,0,1,0"/>
    <set stylename="core.GrayFilter" type="runtime.ColorMatrixFilter"
      args="0.3,0.59,0.11,0,0,0.3,0.59,0.11,0,0,0.3,0.59,0.11,0,0,0,0,0,1,0"/>
    <set stylename="core.DarkGrayFilter" type="runtime.ColorMatrixFilter"
      args="0.1,0.59,0.11,0,0,0.1,0.59,0.11,0,0,0.1,0.59,0.11,0,0,0,0,0,1,0"/>
    <set stylename="core.DarkFilter" type="runtime.ColorMatrixFilter"
      args="0.8,0,0,0,6.1,0,0.8,0,0,6.1,0,0,0.8,0,6.1,0,0,0,1,0"/>
    <set stylename="mainloadingii.register.InputTxt_t" type="runtime.TextFormat"
      args="Arial,18,0xfddf50,,,,,,center"/>
    <set stylename="mainloadingii.register.AlertTxt_t" type="runtime.TextFormat"
      args="Arial,16,0xff2929,,,,,,center"/>
  </sets>

  <bitmaps>
    <bitmapData resourceLink="asset.mainloadingii.register.BackBTn"
      stylename="asset.mainloadingii.register.BackBTn"/>
    <bitmapData resourceLink="asset.mainloadingii.register.BackTxt"
      stylename="asset.mainloadingii.register.BackTxt"/>
    <bitmapData resourceLink="asset.mainloadingii.register.ChooseBack"
      stylename="asset.mainloadingii.register.ChooseBack" width="658" height="260"/>
    <bitmapData resourceLink="asset.mainloadingii.register.ConfirmTxt"
      stylename="asset.mainloadingii.register.ConfirmTxt"/>
    <bitmapData resourceLink="asset.mainloadingii.register.EnterBack"
      stylename="asset.mainloadingii.register.EnterBack"/>
    <bitmapData resourceLink="asset.mainloadingii.register.EnterTxt"
      stylename="asset.mainloadingii.register.EnterTxt"/>
    <bitmapData resourceLink="asset.mainloadingii.register.InputBack"
      stylename="asset.mainloadingii.register.InputBack" x="0" y="0"/>
    <bitmapData resourceLink="asset.mainloadingii.register.JobIcon_1"
      stylename="asset.mainloadingii.register.JobIcon_1" width="217" height="61" x="46" y="-7"/>
    <bitmapData resourceLink="asset.mainloadingii.register.JobIcon_2"
      stylename="asset.mainloadingii.register.JobIcon_2" width="217" height="61" x="207" y="209"/>
    <bitmapData resourceLink="asset.mainloadingii.register.JobIcon_3"
      stylename="asset.mainloadingii.register.JobIcon_3" width="217" height="61" x="437" y="-8"/>
    <bitmapData resourceLink="asset.mainloadingii.register.MainFigureBack"
      stylename="asset.mainloadingii.register.MainFigureBack" x="0" y="0"/>
    <bitmapData resourceLink="asset.mainloadingii.register.RoleIconMask"
      stylename="asset.mainloadingii.register.RoleIconMask"/>
    <bitmapData resourceLink="asset.mainloadingii.register.RoleIcon_1"
      stylename="asset.mainloadingii.register.RoleIcon_1" x="-158" y="0"/>
    <bitmapData resourceLink="asset.mainloadingii.register.RoleIcon_2"
      stylename="asset.mainloadingii.register.RoleIcon_2" x="-158" y="0"/>
    <bitmapData resourceLink="asset.mainloadingii.register.RoleIcon_3"
      stylename="asset.mainloadingii.register.RoleIcon_3" x="-158" y="0"/>
    <bitmapData resourceLink="asset.mainloadingii.register.RoleIcon_4"
      stylename="asset.mainloadingii.register.RoleIcon_4" x="-158" y="0"/>
    <bitmapData resourceLink="asset.mainloadingii.register.RoleIcon_5"
      stylename="asset.mainloadingii.register.RoleIcon_5" x="-158" y="0"/>
    <bitmapData resourceLink="asset.mainloadingii.register.RoleIcon_6"
      stylename="asset.mainloadingii.register.RoleIcon_6" x="-158" y="0"/>
    <bitmapData resourceLink="asset.mainloadingii.register.RoleNameBack"
      stylename="asset.mainloadingii.register.RoleNameBack" width="83" height="26" x="145" y="39"/>
    <bitmapData resourceLink="asset.mainloadingii.register.SelectRoleAlert"
      stylename="asset.mainloadingii.register.SelectRoleAlert" x="257" y="280"/>
  </bitmaps>

  <customDisplay>
    <custom stylename="asset.mainloadingii.register.MainFigureBackStar"
      classname="asset.mainloadingii.register.MainFigureBackStar" x="440" y="257"/>
    <custom stylename="asset.mainloadingii.register.InputNameBack"
      classname="asset.mainloadingii.register.InputNameBack" x="0" y="0"/>
    <custom stylename="mainloadingii.register.RoleInfoChangeMC"
      classname="asset.mainloadingii.register.RoleInfoChangeMC" x="0" y="0"/>
    <custom stylename="asset.mainloadingii.register.RoleSelectEffect"
      classname="asset.mainloadingii.register.RoleSelectEffect" x="40"/>
    <custom stylename="asset.mainloadingii.register.SelectRoleAlertBack"
      classname="asset.mainloadingii.register.SelectRoleAlertBack" x="33" y="270"/>
    <custom stylename="asset.mainloadingii.register.RoleIconSelect"
      classname="asset.mainloadingii.register.RoleIconSelect"/>
    <custom stylename="mainloadingii.register.ChooseView" classname="register.ChooseView" x="342" y="89"
      alpha="1" scaleX="1" scaleY="1" isFollowMouse="true" mouseEnabled="true" mouseChildren="true"/>
    <custom stylename="mainloadingii.register.InputNameView" classname="register.InputNameView" x="371"
      y="173" alpha="1" scaleX="1" scaleY="1" isFollowMouse="true" mouseEnabled="true" mouseChildren="true"/>
    <custom stylename="mainloadingii.register.RoleInfoView" classname="register.RoleInfoView" x="30" y="0"/>
    <custom stylename="mainloadingii.register.RoleItem1" classname="register.RoleItem" index="1" x="13"
      y="26" alpha="1" scaleX="1" scaleY="1" isFollowMouse="true" mouseEnabled="true" buttonMode="true"/>
    <custom stylename="mainloadingii.register.RoleItem2" classname="register.RoleItem" index="2" x="112"
      y="26" alpha="1" scaleX="1" scaleY="1" isFollowMouse="true" mouseEnabled="true" buttonMode="true"/>
    <custom stylename="mainloadingii.register.RoleItem3" classname="register.RoleItem" index="3" x="211"
      y="14" alpha="1" scaleX="1" scaleY="1" isFollowMouse="true" mouseEnabled="true" buttonMode="true"/>
    <custom stylename="mainloadingii.register.RoleItem4" classname="register.RoleItem" index="4" x="309"
      y="15" alpha="1" scaleX="1" scaleY="1" isFollowMouse="true" mouseEnabled="true" buttonMode="true"/>
    <custom stylename="mainloadingii.register.RoleItem5" classname="register.RoleItem" index="5" x="406"
      y="24" alpha="1" scaleX="1" scaleY="1" isFollowMouse="true" mouseEnabled="true" buttonMode="true"/>
    <custom stylename="mainloadingii.register.RoleItem6" classname="register.RoleItem" index="6" x="504"
      y="24" alpha="1" scaleX="1" scaleY="1" isFollowMouse="true" mouseEnabled="true" buttonMode="true"/>
  </customDisplay>

  <components>
    <component stylename="mainloadingii.register.BackBtn" classname="com.fennick.ui.controls.IconButton"
      backStyle="asset.mainloadingii.register.BackBTn" iconStyle="asset.mainloadingii.register.BackTxt"
      iconInnerRectString="4,34,31,17,13"
      filterString="core.DefaultFilter,core.LightFilter,core.DefaultFilter,core.GrayFilter"
      displacement="true" iconFrameChange="true" autoSizeAble="true" enable="true" buttonMode="true"
      width="40" height="40" x="470" y="133" alpha="1" scaleX="1" scaleY="1" isFollowMouse="true"
      mouseEnabled="true"/>
    <component stylename="mainloadingii.register.EnterBtn" classname="com.fennick.ui.controls.IconButton"
      backStyle="asset.mainloadingii.register.EnterBack" iconStyle="asset.mainloadingii.register.EnterTxt"
      iconInnerRectString="45,128,17,35,13"
      filterString="core.DefaultFilter,core.LightFilter,core.DefaultFilter,core.GrayFilter"
      displacement="true" iconFrameChange="true" autoSizeAble="true" enable="true" buttonMode="true"
      width="221" height="67" x="191" y="121" alpha="1" scaleX="1" scaleY="1" isFollowMouse="true"
      mouseEnabled="true"/>
    <component stylename="mainloadingii.register.ChooseView.ConfirmBtn"
      classname="com.fennick.ui.controls.IconButton" backStyle="asset.mainloadingii.register.EnterBack"
      iconStyle="asset.mainloadingii.register.ConfirmTxt" iconInnerRectString="72,77,17,35,13"
      filterString="core.DefaultFilter,core.LightFilter,core.DefaultFilter,core.GrayFilter"
      displacement="true" iconFrameChange="true" autoSizeAble="true" enable="true" buttonMode="true"
      enableHtml="false" mouseChildren="false" pressEnable="false" tipGapH="0" tipGapV="0" width="221"
      height="67" x="228" y="387" alpha="1" scaleX="1" scaleY="1" isFollowMouse="true" mouseEnabled="true"/>
    <component stylename="mainloadingii.register.InputBack"
      classname="com.fennick.ui.image.ScaleBitmapImage"
      resourceLink="asset.mainloadingii.register.InputBack" scaleGridString="10,10,63,18" width="248"
      height="53" x="239" y="27" alpha="1" scaleX="1" scaleY="1" isFollowMouse="true" mouseEnabled="true"
      mouseChildren="true"/>
    <component stylename="mainloadingii.register.AlertTxt" classname="com.fennick.ui.text.FilterFrameText"
      textFormatStyle="mainloadingii.register.AlertTxt_t" autoSize="none" type="dynamic" selectable="true"
      width="485" height="20" x="119" y="81" alpha="1" scaleX="1" scaleY="1"/>
    <component stylename="mainloadingii.register.InputTxt" classname="com.fennick.ui.text.FilterFrameText"
      textFormatStyle="mainloadingii.register.InputTxt_t" autoSize="none" type="input" selectable="true"
      filterString="core.normal_f" restrict="^ " width="227" height="32" x="249" y="40" alpha="1"
      scaleX="1" scaleY="1"/>
  </components>
</style>
)";

} // namespace

rt::Ref<rt::Xml> RegisterUIConfig::getXML() {
    return rt::Xml::parseUtf8(sheet);
}

} // namespace gameloader
