/*
 * Shows one kind of equipment on two pages: the fragment it is made from, and the equipment itself
 * with its attributes and suit. initData loads the rows and decides through fragID_ whether there
 * is a fragment; keepPage and fragmentShow depend on that answer, so they are meaningful after
 * initData alone. For the equipment page, buildPage collects the widget handles into page_ and
 * fillPage writes the data into them, with fillSuit doing the suit part. The fragment page has no
 * widgets here: this class just supplies its contents through fragmentShow.
 */
#include "app/ui/common/baseInfo/BaseInfoEqupiMainUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

HG_REGISTER_WINDOW(BaseInfoEqupiMainUI);
// A weapon, on its second page.
HG_WINDOW_SAMPLE(BaseInfoEqupiMainUI,
                 [] { return UIArgs::of(BaseInfoPagedUI::Args{.defineid = 10001, .page = 2}); });

namespace {

using gamedata::loader;

// The first attribute of a one-entry attribute map as (display name, plain number).
void showPlainAttribute(const gamedata::AttrMap& attributes, engine::ui::Text* name,
                        engine::ui::Text* value) {
    // With no attribute both labels keep the text they already have. A map with several entries
    // shows the first in the map's order.
    if (attributes.empty()) {
        return;
    }
    const auto& [key, amount] = *attributes.begin();
    name->setString(GlobalFun::ProtyName(key));
    value->setString(fmt::format("{}", amount));
}

}  // namespace

BaseInfoEqupiMainUI::BaseInfoEqupiMainUI() : BaseInfoPagedUI(kLayout, 2) {}

void BaseInfoEqupiMainUI::initData(std::int64_t defineid) {
    equipID_ = defineid;
    const auto* equipment = loader().row<gamedata::EquipmentBaseRow>(equipID_);
    // Without its equipment row the window has nothing to show, so opening it fails here, before
    // the other members are filled. A missing fragment or fragment row is tolerated further down.
    if (equipment == nullptr) {
        throw engine::ScriptError("BaseInfoEqupiMainUI: no equipmentbase row " + std::to_string(equipID_));
    }
    // The row is copied, so the later page code needs neither another lookup nor a null check.
    equipData_ = *equipment;
    fragID_ = GlobalFun::getFragIDWithTargetID(equipID_);
    // Equipment without a fragment gets no list of sources, and keepPage drops the fragment page
    // for it. The sources are looked up by the fragment's id, not the equipment's.
    if (fragID_) {
        if (const auto* fragment = loader().row<gamedata::CommodityRow>(*fragID_)) {
            fragData_ = *fragment;
        }
        setGotoData(TransitionManager::getWayList(*fragID_, std::nullopt, ItemShowType::equipmentsp));
    }
}

bool BaseInfoEqupiMainUI::keepPage(int page) const {
    // The equipment page always stays; the fragment page stays when initData found a fragment.
    // Other page numbers are refused.
    return page == kEquipmentPage || (page == kFragmentPage && fragID_.has_value());
}

BaseInfoPagedUI::FragmentShow BaseInfoEqupiMainUI::fragmentShow() const {
    FragmentShow show;
    // Without a fragment the default FragmentShow goes back unchanged.
    if (!fragID_) {
        return show;
    }
    const std::optional<std::int64_t> kind = GlobalFun::getShowTypeWithCommodity(*fragID_);
    // When the kind of the commodity cannot be told, it is treated as an equipment fragment.
    const GlobalFun::ShowInfo shown =
        GlobalFun::getCommodityShowInfoWithShowType(*fragID_, kind.value_or(ItemShowType::equipmentsp));
    show.fragmentId = *fragID_;
    show.icon = shown.icon;
    show.name = shown.name;
    show.quality = shown.color;
    show.markRewardType = RewardType::commodity;
    // The slot name comes from the finished equipment's pos, while icon, name and quality come
    // from the fragment.
    show.typeText = baseinfo::equipmentSlotName(equipData_.pos);
    const auto owned =
        static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::equipmentsp, *fragID_));
    // Owned against needed, so 12 fragments of an equipment that takes 30 read "12/30". The need
    // follows the fragment's quality.
    show.countText = std::to_string(owned) + "/" +
                     std::to_string(baseinfo::composeNeed(ItemShowType::equipmentsp, shown.color));
    // fragData_ can be unset although fragID_ is set, when the fragment has no commodity row; the
    // description is then empty.
    show.describe = fragData_ ? fragData_->describe : "";
    return show;
}

void BaseInfoEqupiMainUI::buildPage(int page, WidgetBinder& binder) {
    // There is nothing to bind for the fragment page in this class.
    if (page != kEquipmentPage) {
        return;
    }
    binder.onClick("//Button_get", [this] {
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = equipID_, .showType = ItemShowType::equipment});
    });
    // The suit members and the suit effects each get a binder rooted at their own panel, so the
    // names below are looked up inside that panel, and the label given to the binder says which
    // part it belongs to.
    WidgetBinder members = binderFor(binder.ref<engine::Node>("//Panel_taozhuang//Panel_equips"),
                                     std::string(kLayout) + " suit members");
    WidgetBinder effects = binderFor(binder.ref<engine::Node>("//Panel_taozhuang//Panel_effect"),
                                     std::string(kLayout) + " suit effects");
    page_.emplace(EquipmentPage{
        .name = binder.ref<engine::ui::Text>("Panel_top//Label_name"),
        .slot = binder.ref<engine::ui::Text>("Panel_top//Text_Type"),
        .picture = binder.ref<engine::ui::ImageView>("Panel_top//Image_equip_icon"),
        .baseName = binder.ref<engine::ui::Text>("Panel_top//Label_att_name"),
        .baseValue = binder.ref<engine::ui::Text>("Panel_top//Label_att_value"),
        .growthName = binder.ref<engine::ui::Text>("Panel_top//Label_att_name_add"),
        .growthValue = binder.ref<engine::ui::Text>("Panel_top//Label_att_value_add"),
        .suitName = binder.ref<engine::ui::Text>("Panel_bottom//Label_taozhuang_name"),
        .describe = binder.ref<engine::ui::Text>("Panel_bottom//Label_equip_desc"),
        .members = partsOf<SuitMember, kSuitMembers>([&](std::size_t index) {
            // Widget names count from 1 and the array from 0: index 0 binds Image_equip_1 with
            // Image_icon_1, Image_pingji_1 and so on inside it.
            const std::string number = std::to_string(index + 1);
            WidgetBinder member = binderFor(members.ref<engine::Node>("Image_equip_" + number),
                                            std::string(kLayout) + " suit member " + number);
            return SuitMember{.icon = member.ref<engine::ui::ImageView>("Image_icon_" + number),
                              .frame = member.ref<engine::ui::ImageView>("Image_pingji_" + number),
                              .background = member.ref<engine::ui::ImageView>("Image_diban_" + number),
                              .name = member.ref<engine::ui::Text>("Label_name_" + number)};
        }),
        .tierValues = partsOf<std::array<WidgetRef<engine::ui::Text>, kValuesPerTier>, kSuitTiers>(
            [&](std::size_t tier) {
                // The first number in a label's name is the tier and the second the place within
                // the tier, both from 1: tierValues[1][0] is Label_value_2_1.
                return refsOf<engine::ui::Text, kValuesPerTier>([&](std::size_t label) -> engine::ui::Text& {
                    return effects.ref<engine::ui::Text>("Label_value_" + std::to_string(tier + 1) + "_" +
                                                         std::to_string(label + 1));
                });
            }),
    });
}

void BaseInfoEqupiMainUI::fillPage(int page) {
    // page_ is empty until buildPage has run for the equipment page, and fillSuit reads it without
    // a check of its own, so this test protects both.
    if (page != kEquipmentPage || !page_) {
        return;
    }
    const EquipmentPage& widgets = *page_;
    baseinfo::setQualityName(widgets.name, equipData_.name, equipData_.color);
    UIExtends::setStringEx(widgets.slot, baseinfo::equipmentSlotName(equipData_.pos), true);
    UIExtends::setImage(widgets.picture,
                        GlobalFun::getEquipmentPictureByIconID(std::to_string(equipData_.icon)));
    showPlainAttribute(equipData_.basevalue, widgets.baseName, widgets.baseValue);
    showPlainAttribute(equipData_.qhlevelvalue, widgets.growthName, widgets.growthValue);
    fillSuit();
    widgets.describe->setString(equipData_.describe);
}

void BaseInfoEqupiMainUI::fillSuit() {
    const EquipmentPage& widgets = *page_;
    // The same suit row is read twice, once as the shared row type for the tier values and once
    // through SuitText for the name and member ids, which that type leaves out.
    const auto* tiers = loader().row<gamedata::TaozhuangRow>(equipData_.taozhuangid);
    const auto suit =
        baseinfo::readColumns<baseinfo::SuitText>(gamedata::TaozhuangRow::kTable, equipData_.taozhuangid);
    // Without a suit row the suit widgets stay as they are, and fillPage still goes on to write
    // the description.
    if (tiers == nullptr || !suit) {
        engine::log::error("BaseInfoEqupiMainUI: equipment {} names suit {} without a taozhuang row",
                           equipID_, equipData_.taozhuangid);
        return;
    }
    baseinfo::setQualityName(widgets.suitName, suit->name, equipData_.color);
    // The loop is bounded by both the row and the layout: a suit with more than four members shows
    // its first four, and one with fewer leaves the remaining widgets as they are.
    for (std::size_t slot = 0; slot < suit->zhuangbeiid.size() && slot < kSuitMembers; ++slot) {
        const SuitMember& member = widgets.members[slot];
        // The member's picture and name, in the quality look of the equipment shown.
        const GlobalFun::ShowInfo shown = GlobalFun::getEquipIconName(suit->zhuangbeiid[slot]);
        UIExtends::setImage(member.icon, shown.icon);
        GlobalFun::setFrameImg(member.frame, equipData_.color, std::nullopt);
        member.background->loadTexture(baseinfo::qualityBackground(equipData_.color));
        baseinfo::setQualityName(member.name, shown.name, equipData_.color);
    }
    // Tiers are matched by position, entry 0 of taozhuangvalue to the first tier's labels, and
    // entries after the third are ignored.
    for (std::size_t tier = 0; tier < tiers->taozhuangvalue.size() && tier < kSuitTiers; ++tier) {
        std::size_t label = 0;
        for (const auto& [key, shown] : GlobalFun::getAttributeShowValue(tiers->taozhuangvalue[tier])) {
            // A tier has two labels, so a third attribute would write past the end of the array;
            // it is left out instead.
            if (label == kValuesPerTier) {
                break;
            }
            // The name and the value, already formatted for display, are joined by a plus sign, as
            // in "Attack+120".
            widgets.tierValues[tier][label]->setString(GlobalFun::ProtyName(key) + "+" + shown);
            ++label;
        }
    }
}
