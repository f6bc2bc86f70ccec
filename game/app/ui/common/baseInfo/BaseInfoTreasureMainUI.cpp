#include "app/ui/common/baseInfo/BaseInfoTreasureMainUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/GuideManager.h"
#include "app/ui/guide/GuideTargets.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/ui/LayoutLoader.h"

HG_REGISTER_WINDOW(BaseInfoTreasureMainUI);
HG_REGISTER_GUIDE_TARGET(BaseInfoTreasureMainUI, eUI::UI_BaseInfoTreasureMain, "getBackBtn",
                         [](BaseInfoTreasureMainUI& window, const GuideTargetArgs&) {
                             return window.getBackBtn();
                         });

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

}  // namespace

BaseInfoTreasureMainUI::BaseInfoTreasureMainUI() : BaseInfoPagedUI(kLayout, 2) {}

void BaseInfoTreasureMainUI::initData(const UIArgs& args) {
    fragID_ = args.get<std::int64_t>(0);
    const auto* fragment = loader().row<gamedata::CommodityRow>(fragID_);
    if (fragment == nullptr) {
        throw engine::ScriptError("BaseInfoTreasureMainUI: no commoditys row " + std::to_string(fragID_));
    }
    fragData_ = *fragment;
    treasureID_ = GlobalFun::getTargetIDWithFragID(fragID_);
    const auto* treasure = loader().row<gamedata::EquipmentBaseRow>(treasureID_);
    if (treasure == nullptr) {
        throw engine::ScriptError("BaseInfoTreasureMainUI: fragment " + std::to_string(fragID_) +
                                  " composes into " + std::to_string(treasureID_) + ", which has no row");
    }
    treasureData_ = *treasure;
    setGotoData(TransitionManager::getWayList(fragID_, std::nullopt, ItemShowType::fabaosp));
}

bool BaseInfoTreasureMainUI::keepPage(int page) const {
    return page == kFragmentPage || page == kTreasurePage;
}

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

void BaseInfoTreasureMainUI::buildPage(int page, engine::Node& pageNode) {
    if (page != kTreasurePage) {
        return;
    }
    page_ = &pageNode;
    GlobalFun::BindClickEvent(&pageNode, "//Button_get", [this] {
        showUI(eUI::UI_DropinfoAcquire, treasureID_, std::int64_t{ItemShowType::fabao});
    });
}

void BaseInfoTreasureMainUI::fillPage(int page) {
    if (page != kTreasurePage || page_ == nullptr) {
        return;
    }
    baseinfo::setQualityName(child<engine::ui::Text>(page_, "Panel_top//Label_name"), treasureData_.name,
                             treasureData_.color);
    UIExtends::setStringEx(child<engine::ui::Text>(page_, "Panel_top//Text_Type"),
                           baseinfo::treasureTypeName(treasureData_.pos), true);
    UIExtends::setImage(child<engine::ui::ImageView>(page_, "Panel_top//Image_icon"),
                        GlobalFun::getTreasurePictureByIconID(std::to_string(treasureData_.icon)));
    fillAttributes(treasureData_.basevalue, "Label_att_name_", "Label_att_value_");
    fillAttributes(treasureData_.qhlevelvalue, "Label_att_name_add_", "Label_att_value_add_");
    setText(child<engine::ui::Text>(page_, "Panel_bottom//Label_desc"), treasureData_.describe);
}

void BaseInfoTreasureMainUI::fillAttributes(const gamedata::AttrMap& attributes, const char* nameLabel,
                                            const char* valueLabel) {
    const auto shown = GlobalFun::getAttributeShowValue(attributes);
    auto entry = shown.begin();
    for (int row = 1; row <= kAttributeRows; ++row) {
        auto* name =
            child<engine::ui::Text>(page_, std::string("Panel_bottom//") + nameLabel + std::to_string(row));
        auto* value =
            child<engine::ui::Text>(page_, std::string("Panel_bottom//") + valueLabel + std::to_string(row));
        const bool filled = entry != shown.end();
        for (engine::ui::Text* label : {name, value}) {
            if (label != nullptr) {
                label->setVisible(filled);
            }
        }
        if (!filled) {
            continue;
        }
        setText(name, GlobalFun::ProtyName(entry->first));
        setText(value, gamedata::getConsStr(kTextAttributeValue, {entry->second}));
        ++entry;
    }
}

void BaseInfoTreasureMainUI::onClosedByButton() {
    GuideManager::get().touchEnd(eUI::UI_BaseInfoTreasureMain);
}
