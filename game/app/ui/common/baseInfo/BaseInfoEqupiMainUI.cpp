#include "app/ui/common/baseInfo/BaseInfoEqupiMainUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"

#include <fmt/format.h>

HG_REGISTER_WINDOW(BaseInfoEqupiMainUI);

namespace {

using gamedata::loader;

template <class T>
T* child(const engine::Node* root, std::string_view path) {
    return engine::ui::seek<T>(root, path);
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->setString(text);
    }
}

// The first attribute of a one-entry attribute map as (display name, plain number).
void showPlainAttribute(const gamedata::AttrMap& attributes, engine::ui::Text* name,
                        engine::ui::Text* value) {
    if (attributes.empty()) {
        return;
    }
    const auto& [key, amount] = *attributes.begin();
    setText(name, GlobalFun::ProtyName(key));
    setText(value, fmt::format("{}", amount));
}

}  // namespace

BaseInfoEqupiMainUI::BaseInfoEqupiMainUI() : BaseInfoPagedUI(kLayout, 2) {}

void BaseInfoEqupiMainUI::initData(const UIArgs& args) {
    equipID_ = args.get<std::int64_t>(0);
    const auto* equipment = loader().row<gamedata::EquipmentBaseRow>(equipID_);
    if (equipment == nullptr) {
        throw engine::ScriptError("BaseInfoEqupiMainUI: no equipmentbase row " + std::to_string(equipID_));
    }
    equipData_ = *equipment;
    fragID_ = GlobalFun::getFragIDWithTargetID(equipID_);
    if (fragID_) {
        if (const auto* fragment = loader().row<gamedata::CommodityRow>(*fragID_)) {
            fragData_ = *fragment;
        }
        setGotoData(TransitionManager::getWayList(*fragID_, std::nullopt, ItemShowType::equipmentsp));
    }
}

bool BaseInfoEqupiMainUI::keepPage(int page) const {
    return page == kEquipmentPage || (page == kFragmentPage && fragID_.has_value());
}

BaseInfoPagedUI::FragmentShow BaseInfoEqupiMainUI::fragmentShow() const {
    FragmentShow show;
    if (!fragID_) {
        return show;
    }
    const std::optional<std::int64_t> kind = GlobalFun::getShowTypeWithCommodity(*fragID_);
    const GlobalFun::ShowInfo shown =
        GlobalFun::getCommodityShowInfoWithShowType(*fragID_, kind.value_or(ItemShowType::equipmentsp));
    show.fragmentId = *fragID_;
    show.icon = shown.icon;
    show.name = shown.name;
    show.quality = shown.color;
    show.markRewardType = RewardType::commodity;
    show.typeText = baseinfo::equipmentSlotName(equipData_.pos);
    const auto owned =
        static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::equipmentsp, *fragID_));
    show.countText = std::to_string(owned) + "/" +
                     std::to_string(baseinfo::composeNeed(ItemShowType::equipmentsp, shown.color));
    show.describe = fragData_ ? fragData_->describe : "";
    return show;
}

void BaseInfoEqupiMainUI::buildPage(int page, engine::Node& pageNode) {
    if (page != kEquipmentPage) {
        return;
    }
    page_ = &pageNode;
    GlobalFun::BindClickEvent(&pageNode, "//Button_get", [this] {
        showUI(eUI::UI_DropinfoAcquire, equipID_, std::int64_t{ItemShowType::equipment});
    });
}

void BaseInfoEqupiMainUI::fillPage(int page) {
    if (page != kEquipmentPage || page_ == nullptr) {
        return;
    }
    baseinfo::setQualityName(child<engine::ui::Text>(page_, "Panel_top//Label_name"), equipData_.name,
                             equipData_.color);
    UIExtends::setStringEx(child<engine::ui::Text>(page_, "Panel_top//Text_Type"),
                           baseinfo::equipmentSlotName(equipData_.pos), true);
    UIExtends::setImage(child<engine::ui::ImageView>(page_, "Panel_top//Image_equip_icon"),
                        GlobalFun::getEquipmentPictureByIconID(std::to_string(equipData_.icon)));
    showPlainAttribute(equipData_.basevalue, child<engine::ui::Text>(page_, "Panel_top//Label_att_name"),
                       child<engine::ui::Text>(page_, "Panel_top//Label_att_value"));
    showPlainAttribute(equipData_.qhlevelvalue,
                       child<engine::ui::Text>(page_, "Panel_top//Label_att_name_add"),
                       child<engine::ui::Text>(page_, "Panel_top//Label_att_value_add"));
    fillSuit();
    setText(child<engine::ui::Text>(page_, "Panel_bottom//Label_equip_desc"), equipData_.describe);
}

void BaseInfoEqupiMainUI::fillSuit() {
    const auto* tiers = loader().row<gamedata::TaozhuangRow>(equipData_.taozhuangid);
    const auto suit =
        baseinfo::readColumns<baseinfo::SuitText>(gamedata::TaozhuangRow::kTable, equipData_.taozhuangid);
    if (tiers == nullptr || !suit) {
        engine::log::error("BaseInfoEqupiMainUI: equipment {} names suit {} without a taozhuang row",
                           equipID_, equipData_.taozhuangid);
        return;
    }
    baseinfo::setQualityName(child<engine::ui::Text>(page_, "Panel_bottom//Label_taozhuang_name"), suit->name,
                             equipData_.color);
    engine::Node* members = child<engine::Node>(page_, "//Panel_taozhuang//Panel_equips");
    for (std::size_t slot = 0; members != nullptr && slot < suit->zhuangbeiid.size() && slot < kSuitMembers;
         ++slot) {
        const std::string number = std::to_string(slot + 1);
        engine::Node* member = child<engine::Node>(members, "Image_equip_" + number);
        if (member == nullptr) {
            continue;
        }
        // The member's picture and name, in the quality look of the equipment shown.
        const GlobalFun::ShowInfo shown = GlobalFun::getEquipIconName(suit->zhuangbeiid[slot]);
        UIExtends::setImage(child<engine::ui::ImageView>(member, "Image_icon_" + number), shown.icon);
        if (auto* frame = child<engine::ui::ImageView>(member, "Image_pingji_" + number)) {
            GlobalFun::setFrameImg(frame, equipData_.color, std::nullopt);
        }
        if (auto* background = child<engine::ui::ImageView>(member, "Image_diban_" + number)) {
            background->loadTexture(baseinfo::qualityBackground(equipData_.color));
        }
        baseinfo::setQualityName(child<engine::ui::Text>(member, "Label_name_" + number), shown.name,
                                 equipData_.color);
    }
    engine::Node* effects = child<engine::Node>(page_, "//Panel_taozhuang//Panel_effect");
    for (std::size_t tier = 0; effects != nullptr && tier < tiers->taozhuangvalue.size() && tier < kSuitTiers;
         ++tier) {
        std::size_t label = 0;
        for (const auto& [key, shown] : GlobalFun::getAttributeShowValue(tiers->taozhuangvalue[tier])) {
            if (label == kValuesPerTier) {
                break;
            }
            ++label;
            const std::string name = "Label_value_" + std::to_string(tier + 1) + "_" + std::to_string(label);
            setText(child<engine::ui::Text>(effects, name), GlobalFun::ProtyName(key) + "+" + shown);
        }
    }
}
