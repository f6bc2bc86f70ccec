/*
 * Supplies what the two-page frame needs to show a treasure fragment and the treasure it composes
 * into. Opening starts from the fragment id alone: `initData` resolves it to the treasure and
 * copies both table rows into members, and the fragment and treasure pages take their texts from
 * those copies. The treasure page works in two steps, `buildPage` binding its labels into `page_`
 * and `fillPage` writing to them, so filling has no effect until binding has run.
 */
#include "app/ui/common/baseInfo/BaseInfoTreasureMainUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"

HG_REGISTER_WINDOW(BaseInfoTreasureMainUI);
// A treasure fragment, on its second page.
HG_WINDOW_SAMPLE(BaseInfoTreasureMainUI,
                 [] { return UIArgs::of(BaseInfoPagedUI::Args{.defineid = 46301, .page = 2}); });

namespace {

using gamedata::loader;

}  // namespace

BaseInfoTreasureMainUI::BaseInfoTreasureMainUI() : BaseInfoPagedUI(kLayout, 2) {}

// Throws when either row is missing, so the later methods use `fragData_` and `treasureData_`
// without checking them.
void BaseInfoTreasureMainUI::initData(std::int64_t defineid) {
    fragID_ = defineid;
    const auto* fragment = loader().row<gamedata::CommodityRow>(fragID_);
    if (fragment == nullptr) {
        throw engine::ScriptError("BaseInfoTreasureMainUI: no commoditys row " + std::to_string(fragID_));
    }
    fragData_ = *fragment;
    // The treasure is found through the fragment, so the fragment's own row is checked first.
    treasureID_ = GlobalFun::getTargetIDWithFragID(fragID_);
    const auto* treasure = loader().row<gamedata::EquipmentBaseRow>(treasureID_);
    if (treasure == nullptr) {
        throw engine::ScriptError("BaseInfoTreasureMainUI: fragment " + std::to_string(fragID_) +
                                  " composes into " + std::to_string(treasureID_) + ", which has no row");
    }
    treasureData_ = *treasure;
    // The sources listed are those of the fragment, not of the composed treasure.
    setGotoData(TransitionManager::getWayList(fragID_, std::nullopt, ItemShowType::fabaosp));
}

// Accepts both pages of this window, so neither is dropped from the page view.
bool BaseInfoTreasureMainUI::keepPage(int page) const {
    return page == kFragmentPage || page == kTreasurePage;
}

// Icon, name and quality come from the shared reward display info, the type from the treasure row
// and the description from the fragment row. The owned count is read anew on each call.
// `frameKind` stays unset, which selects the plain quality frame.
BaseInfoPagedUI::FragmentShow BaseInfoTreasureMainUI::fragmentShow() const {
    const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(RewardType::commodity, fragID_);
    FragmentShow show;
    show.fragmentId = fragID_;
    show.icon = shown.icon;
    show.name = shown.name;
    show.quality = shown.color;
    show.markRewardType = RewardType::commodity;
    show.typeText = baseinfo::treasureTypeName(treasureData_.pos);
    show.countText =
        std::to_string(static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::fabaosp, fragID_)));
    show.describe = fragData_.describe;
    return show;
}

void BaseInfoTreasureMainUI::buildPage(int page, WidgetBinder& binder) {
    if (page != kTreasurePage) {
        return;
    }
    // Asks for the sources of the treasure itself, unlike the frame's list, which is for the
    // fragment.
    binder.onClick("//Button_get", [this] {
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = treasureID_, .showType = ItemShowType::fabao});
    });
    // The layout numbers its labels from 1, so index 0 with `Label_att_name_` binds
    // `Panel_bottom//Label_att_name_1`.
    const auto bindRows = [&binder](const std::string& name, const std::string& value) {
        return partsOf<AttributeRows::value_type, kAttributeRows>([&](std::size_t index) {
            const std::string number = std::to_string(index + 1);
            return AttributeRows::value_type{binder.ref<engine::ui::Text>("Panel_bottom//" + name + number),
                                             binder.ref<engine::ui::Text>("Panel_bottom//" + value + number)};
        });
    };
    page_ = TreasurePage{
        .name = binder.ref<engine::ui::Text>("Panel_top//Label_name"),
        .type = binder.ref<engine::ui::Text>("Panel_top//Text_Type"),
        .picture = binder.ref<engine::ui::ImageView>("Panel_top//Image_icon"),
        .describe = binder.ref<engine::ui::Text>("Panel_bottom//Label_desc"),
        .base = bindRows("Label_att_name_", "Label_att_value_"),
        .growth = bindRows("Label_att_name_add_", "Label_att_value_add_"),
    };
}

void BaseInfoTreasureMainUI::fillPage(int page) {
    // `page_` is empty until `buildPage` has bound the treasure page.
    if (page != kTreasurePage || !page_) {
        return;
    }
    baseinfo::setQualityName(page_->name, treasureData_.name, treasureData_.color);
    UIExtends::setStringEx(page_->type, baseinfo::treasureTypeName(treasureData_.pos), true);
    UIExtends::setImage(page_->picture,
                        GlobalFun::getTreasurePictureByIconID(std::to_string(treasureData_.icon)));
    fillAttributes(treasureData_.basevalue, page_->base);
    fillAttributes(treasureData_.qhlevelvalue, page_->growth);
    page_->describe->setString(treasureData_.describe);
}

// Fills the rows from the top and hides those left over. With one attribute, row 1 is shown and
// row 2 hidden; with three, the third has no row and is not shown.
void BaseInfoTreasureMainUI::fillAttributes(const gamedata::AttrMap& attributes, const AttributeRows& rows) {
    const auto shown = GlobalFun::getAttributeShowValue(attributes);
    auto entry = shown.begin();
    for (const auto& [name, value] : rows) {
        const bool filled = entry != shown.end();
        // Visibility is set in both directions, because a refill must bring back a row that an
        // earlier fill hid.
        name->setVisible(filled);
        value->setVisible(filled);
        if (!filled) {
            continue;
        }
        name->setString(GlobalFun::ProtyName(entry->first));
        value->setString(gamedata::getConsStr(kTextAttributeValue, {entry->second}));
        ++entry;
    }
}

void BaseInfoTreasureMainUI::onClosedByButton() {
    SceneServices::guide().touchEnd(eUI::UI_BaseInfoTreasureMain);
}
