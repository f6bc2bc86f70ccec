/*
 * Previews what a decompose returns and sends the player's confirmation. init copies the request
 * out of the shared RecycleData: records, kind, uuids and price. build lays those copies out and
 * shows a warning when a held item's colour is high enough; confirm tests the coupons, then sends
 * the same kind and uuids. Because the window works from its own copies, RecycleData has to hold
 * the finished request before init runs.
 */
#include "app/ui/recuperation/FJAwardUI.h"

#include "app/public/bagsystem/InventoryData.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/recuperation/RecuperationWindowIds.h"
#include "app/ui/recuperation/RecycleMsg.h"
#include "app/ui/recuperation/RecycleView.h"

#include "engine/ui/ScrollView.h"

#include <optional>

HG_REGISTER_WINDOW(FJAwardUI);
HG_WINDOW_SAMPLE(FJAwardUI, [] { return UIArgs::of(1); });
HG_REGISTER_GUIDE_TARGET(FJAwardUI, eUI::UI_FJAward, "getBtn",
                         [](FJAwardUI& preview, const GuideTargetArgs&) { return preview.getBtn(); });

namespace {

// Colours above this value raise the warning: 4 does, 3 does not.
constexpr std::int64_t kPurple = 3;

// Each kind has its own store, so the kind picks the lookup. A uuid that its store does not hold
// leaves the switch and ends at nullopt, as an unknown kind does.
std::optional<std::int64_t> colourOfHeld(int kind, const std::string& uuid) {
    const InventoryData& inventory = InventoryData::get();
    switch (kind) {
        case RecycleType::WuJiangFenJie:
            if (const bag::HeroPtr hero = inventory.GetHeroDataWithUUID(uuid)) {
                return bag::colorOf(*hero);
            }
            break;
        case RecycleType::ZhuangBeiFenJie:
            if (const bag::EquipPtr piece = inventory.GetEquipDataWithUUID(uuid)) {
                return bag::colorOf(*piece);
            }
            break;
        case RecycleType::WingFenJie:
            if (const bag::WingPtr wing = inventory.GetWingDataWithUUID(uuid)) {
                return bag::colorOf(*wing);
            }
            break;
        case RecycleType::SoulWpFenJie:
            if (const bag::SoulWpPtr weapon = inventory.GetHunbingDataWithUUID(uuid)) {
                return bag::colorOf(*weapon);
            }
            break;
        case RecycleType::SoulToolFenJie:
            if (const bag::SoulToolPtr tool = inventory.GetSoulToolWithUUID(uuid)) {
                return tool->row->quality_color;
            }
            break;
        case RecycleType::AQFenJie:
            if (const auto weapon = BoxEquipStore::weaponByUuid(uuid)) {
                return BoxEquip_Service::getBoxEquipQualityByDefineid(weapon->defineid);
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace

// An unknown kind gives two empty strings, so build can set both labels without testing the kind.
FJAwardUI::Texts FJAwardUI::textsOf(int kind) {
    switch (kind) {
        case RecycleType::WuJiangFenJie:
            return {GlobalFun::getConsStr(110177), GlobalFun::getConsStr(110178)};
        case RecycleType::ZhuangBeiFenJie:
            return {GlobalFun::getConsStr(110176), GlobalFun::getConsStr(110179)};
        case RecycleType::AQFenJie:
            return {GlobalFun::getConsStr(151077), GlobalFun::getConsStr(151076)};
        case RecycleType::WingFenJie:
            return {"此次分解含有高品质神翼", "神翼分解后将会获得以下物品"};
        case RecycleType::SoulWpFenJie:
            return {"魂兵分解", "分解魂兵后将获得以下物品"};
        case RecycleType::SoulToolFenJie:
            return {"魂器分解", "分解魂器后将获得以下物品"};
        default:
            return {};
    }
}

bool FJAwardUI::isHighQuality(int kind, const std::vector<std::string>& uuids) {
    for (const std::string& uuid : uuids) {
        // An item without a colour counts as 0 and cannot raise the warning. With colours 2, none
        // and 5, the walk passes the first two and returns true at the third.
        if (colourOfHeld(kind, uuid).value_or(0) > kPurple) {
            return true;
        }
    }
    return false;
}

void FJAwardUI::init(const UIArgs& args) {
    GameUI::init(args);
    pageIndex_ = readArgs<int>(args);
    data_ = RecycleData::getRecord();
    // The kind is read before the price and the colour test, since both depend on it; with no kind
    // set it becomes 0.
    recycletype_ = RecycleData::getRecycleType().value_or(0);
    chooseList_ = RecycleData::getGuidList();
    needCost_ = RecycleData::decomposePrice(recycletype_);
    isHightQuality_ = isHighQuality(recycletype_, chooseList_);
}

void FJAwardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_panel"),
        .confirm = binder.onClickRef<engine::ui::Button>("//Button_ok", [this] { confirm(); }),
    };
    const auto close = [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); };
    binder.onClick("//Button_close", close);
    binder.onClick("//Button_cancel", close);
    const Texts texts = textsOf(recycletype_);
    auto* warning = binder.need<engine::ui::Text>("//Text_warning");
    warning->setVisible(isHightQuality_);
    warning->setString(isHightQuality_ ? texts.warning : "");
    binder.need<engine::ui::Text>("//Text_des")->setString(texts.description);
    auto* grid = binder.need<engine::ui::ScrollView>("//ScrollView_items");
    engine::Node* model = binder.need<engine::Node>("//Panel_item");
    // The layout's item serves as the template for the cells. It is cloned before it leaves the
    // tree, so the sample itself does not stay on screen beside the filled cells.
    const engine::Node::Ptr slotTemplate = model->clone();
    model->removeFromParent();
    for (engine::Node* slot : RecycleView::fillGrid(*this, *grid, *slotTemplate, data_, false)) {
        widgets_->slots.emplace_back(*slot);
    }
}

void FJAwardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void FJAwardUI::confirm() {
    // A balance equal to the price passes: at a price of 50, 49 coupons open the shop prompt and
    // 50 go on. A price of 0 lets an empty balance through.
    if (PlayerData::get().getUnbind() < static_cast<double>(needCost_)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    RecycleMsg::SendCS_RecycleConfirm(recycletype_, chooseList_);
    // Reported after the send, so a press stopped by the coupon test does not reach the guide.
    guide::touchEnd(eUI::UI_FJAward);
}
