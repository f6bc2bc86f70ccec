/*
 * Fills the star-up success window once from the arguments it is opened with. init settles which
 * record to show and must run before build, which reads only args_ and draws the name, picture,
 * values and both star rows. The star counts come from the record itself, while the attribute
 * values are passed in ready-made.
 */
#include "app/ui/bag/EquipStarSucShowUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/bag/EquipStarRules.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(EquipmentSXSucShowUI);
// "sample-starred" is the starred weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(EquipmentSXSucShowUI, [] {
    return UIArgs::of(
        EquipmentSXSucShowUI::Args{.uuid = "sample-starred", .attrName = "攻击", .before = 50, .after = 70});
});

namespace {
constexpr float kShownStarScale = 0.6f;
}  // namespace

void EquipmentSXSucShowUI::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
    // A record given directly wins; the uuid is looked up only when there is none.
    if (!args_.record && !args_.uuid.empty()) {
        args_.record = InventoryData::get().GetEquipDataWithUUID(args_.uuid);
    }
}

void EquipmentSXSucShowUI::build() {
    // A failed uuid lookup also ends here. The row is checked as well because the picture, name
    // and colour below are read from it.
    if (!args_.record || args_.record->row == nullptr) {
        engine::log::error("EquipmentSXSucShowUI: opened without a piece of equipment");
        close();
        return;
    }
    WidgetBinder binder = bindLayout(kLayout);
    const gamedata::EquipmentBaseRow& row = *args_.record->row;
    binder.need<engine::ui::ImageView>("//Image_equip")
        ->loadTexture(GlobalFun::getEquipmentPictureByIconID(std::to_string(row.icon)));
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(row.name);
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(row.color));
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    binder.need<engine::ui::Text>("//Text_attrTitleL")->setString(args_.attrName);
    binder.need<engine::ui::Text>("//Text_attrTitleR")->setString(args_.attrName);
    // The cast drops any fraction, so 70.9 shows as 70.
    binder.need<engine::ui::Text>("//Text_attrValueL")
        ->setString(std::to_string(static_cast<std::int64_t>(args_.before)));
    binder.need<engine::ui::Text>("//Text_attrValueR")
        ->setString(std::to_string(static_cast<std::int64_t>(args_.after)));
    // The record is expected to carry the new star already, so the left row shows one less. A
    // colour 5 piece at star 2 gets 1 of 3 on the left and 2 of 3 on the right. At star 0 the max
    // keeps the left count from going to -1.
    const std::int64_t star = EquipStarRules::starRecordOf(args_.record->data).upstarlevel;
    const int places = EquipStarRules::successStarPlaces(row.color);
    GlobalFun::setEqXingxingHasEmpty(binder.need<engine::Node>("//Panel_starL"), kShownStarScale, 0, 0,
                                     std::max<std::int64_t>(star - 1, 0), places);
    GlobalFun::setEqXingxingHasEmpty(binder.need<engine::Node>("//Panel_starR"), kShownStarScale, 0, 0, star,
                                     places);
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Text_continue"));
    auto* panel = binder.need<engine::ui::Widget>("//Panel_Root");
    panel->setTouchEnabled(true);
    UIExtends::onClicked(panel, [this](engine::ui::Widget*) { close(); });
}
