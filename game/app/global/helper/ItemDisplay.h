#pragma once

// Icons, frames and display data of items, heroes, currencies and rewards, the hero faces and models by
// breakthrough, deification and outfit, and the mapping between the reward types the server sends and the
// item show types by which the client lists things.

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"

#include "engine/ui/ImageView.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace helperdata {

struct KnightPicPosRow {
    static constexpr std::string_view kTable = "knightPicPos";
    std::int64_t defineid = 0;
    std::string imagename;
    double x = 0;
    double y = 0;
    double scale = 100;
};
HG_CONFIG_ROW(KnightPicPosRow, defineid, imagename, x, y, scale);

}  // namespace helperdata

namespace GlobalFun {

// The text colour of a quality, opaque; a quality outside 1 to 8 takes the nearer end.
engine::Color4B qualityTextColour(std::int64_t quality);

// Icon path, shown name, quality colour.
struct ShowInfo {
    std::string icon;
    std::string name;
    std::int64_t color = 0;
    bool operator==(const ShowInfo&) const = default;
};

// Frames. An unknown colour gives "".
std::string getQuilityBorder(std::int64_t color);
std::string getHeroBorder(std::int64_t color);
std::string getShenHeBorder(std::int64_t color);
// A missing colour is a ScriptError ("品质框颜色不能为nil").
std::string getFrameImgWithShowType(std::optional<std::int64_t> color, std::optional<std::int64_t> showType);
// A missing frame or colour is a ScriptError ("参数传入有误").
void setFrameImg(engine::ui::ImageView* frameImage, std::optional<std::int64_t> color,
                 std::optional<std::int64_t> showType);
std::string getIcon(std::string_view fileName);

// Folder + subfolder + id + ".png".
std::string getKnightIcon(std::string_view id);
std::string getKnightHead(std::string_view id);
std::string getDressIcon(std::string_view id);
std::string getEquipmentIcon(std::string_view id);
std::string getTreasureIcon(std::string_view id);
std::string getTreasureFragmentIcon(std::string_view id);
std::string getWingIcon(std::string_view id);
std::string getBasicIcon(std::string_view id);
std::string getFunctionIcon(std::string_view id);
std::string getItemIcon(std::string_view id);
std::string getJXComIcon(std::string_view id);
std::string getLegonSkillIcon(std::string_view id);
std::string getGodSpeedIcon(std::string_view id);
std::string getJingShengTalentIcon(std::string_view id);
std::string getHbSmallIcon(std::string_view id);
std::string getHbSpIcon(std::string_view id);
std::string getHunqiIcon(std::string_view id);
std::string getEquipmentPictureByIconID(std::string_view id);
std::string getTreasurePictureByIconID(std::string_view id);
std::string getHbBigIcon(std::int64_t itemId);
std::string getKnightPictureByModelID(std::int64_t modelId);
// Jewel picture at a tempering level; levels from 10 up all give "11.png".
std::string getBaoImage(std::int64_t equipId, std::int64_t jewelLevel);

// Name-and-icon lookups. A missing row gives an empty record, logged, except for heroes: ("", "", 2).
ShowInfo getPartnerIconName(std::int64_t heroId, std::int64_t fsLevel = 0, std::int64_t tpLevel = 0);
ShowInfo getCommodityIconName(std::int64_t itemId);
ShowInfo getCommodityShowInfoWithShowType(std::int64_t itemId, std::int64_t showType);
ShowInfo getEquipIconName(std::int64_t itemId);
ShowInfo getFaBaoIconName(std::int64_t itemId);
ShowInfo getHbIconName(std::int64_t itemId);
ShowInfo getWingIconName(std::int64_t wingId);
ShowInfo getHbSpIconName(std::int64_t itemId);
ShowInfo getHunqiIconName(std::int64_t itemId);
ShowInfo getBoxEquipIconName(std::int64_t itemId);

ShowInfo getRewardUiInfo(std::int64_t rewardType, std::int64_t defineId, std::int64_t fsLevel = 0,
                         std::int64_t tpLevel = 0);
ShowInfo getShowInfoWithShowType(std::int64_t defineId, std::int64_t showType, std::int64_t fsLevel = 0,
                                 std::int64_t tpLevel = 0);
std::string getMoneyTypeMiniIcon(std::int64_t rewardType, std::int64_t defineId);
bool IsNumericRewardType(std::int64_t rewardType);
bool isMoneyRewardType(std::int64_t rewardType);
// Shows the fragment mark "frag" on an item cell for a fragment item, hides it otherwise.
void showFragment(engine::Node* iconWidget, std::int64_t defineId, std::int64_t rewardType);

// Show types.
std::optional<std::int64_t> getShowTypeWithCommodity(std::int64_t itemId);
// (the id under which the thing is listed, its show type)
std::pair<std::int64_t, std::optional<std::int64_t>> rewardType2ItemShowType(std::int64_t defineId,
                                                                             std::int64_t rewardType);
std::optional<std::int64_t> itemShowType2RewardType(std::int64_t showType);
// The config table of a show type ("partnerbase", "equipmentbase", "wings" or "commoditys").
std::string_view tableOfShowType(std::int64_t showType);
// The row of that table; null when it has none.
const gamedata::Json* getCSVDataWithShowType(std::int64_t defineId, std::int64_t showType);
// The whole table.
const gamedata::ConfigTable* getCSVDataWithShowType(std::int64_t showType);
// A missing row is a ScriptError.
bool isSpecialCommodity(std::int64_t itemId);
bool isEquipmentSp(std::int64_t itemId);
bool isPartnersp(std::int64_t itemId);

// Faces and models.
struct FaceModel {
    std::int64_t face = 0;
    std::int64_t model = 0;
    bool operator==(const FaceModel&) const = default;
};
// By breakthrough and deification. A face or model id the row leaves at 0 for a level keeps the base one,
// so a hero never shows face or model 0.
FaceModel getTuPoFaceModel(std::int64_t heroId, std::int64_t tpLevel = 0, std::int64_t fsLevel = 0);
// With the outfit the player's own hero wears. Both ids are required ("uuid、defineid不能为nil.").
FaceModel getKnightIconAndModel(const std::string& uuid, std::int64_t heroId, std::int64_t tpLevel = 0,
                                std::int64_t fsLevel = 0);
// The outfit's face and model for a job (the player's by default); nothing for no outfit.
std::optional<FaceModel> getFashionFaceMode(std::int64_t dressId, std::optional<int> job = std::nullopt);
std::optional<FaceModel> getFashionFaceModeByJob(std::int64_t dressId, int job);
void setHeroModle(engine::ui::Widget* widget, std::int64_t modelId);
// A model id of 0 is a ScriptError.
engine::ui::ImageView::Ptr getHeroImg(std::int64_t modelId);
// Works out the player's head icon, stores it in the player state and sends UPDATE_PRO.
std::int64_t updateMainPartnerIconAndModel();
// The breakthrough prefix (levels 2 to 18) before the name, unless plain.
std::string getNameByTpLevel(const std::string& name, std::int64_t tpLevel, bool plain = false);

}  // namespace GlobalFun
