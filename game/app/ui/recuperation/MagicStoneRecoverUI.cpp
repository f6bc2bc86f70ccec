/*
 * Breaks a chosen wing gem into lower ones for coupons. A press on the slot opens the shared
 * picker, whose choice comes back through onList; drawSlot then shows the gem and derives from it
 * the id list and price that decompose uses. decompose asks for confirmation and sends the ids,
 * and onComplete shows the returned items and empties the slot. chooselist_ decides whether the
 * slot counts as filled, so each change to it has to be followed by drawSlot.
 */
#include "app/ui/recuperation/MagicStoneRecoverUI.h"

#include "app/global/helper/Openers.h"
#include "app/public/RecyclePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/recuperation/RecoverChooseUI.h"
#include "app/ui/recuperation/RecuperationWindowIds.h"
#include "app/ui/recuperation/RecycleMsg.h"
#include "app/ui/recuperation/RecycleView.h"

#include <string>

HG_REGISTER_WINDOW(MagicStoneRecoverUI);

namespace {

// Puts the price where the text has its %s: 50 gives "神石分解将消耗50钻石" and so on. The text must keep
// that mark, because replace throws when find returns npos.
std::string withPrice(std::int64_t price) {
    std::string text = MagicStoneRecoverUI::kConfirmText;
    text.replace(text.find("%s"), 2, std::to_string(price));
    return text;
}

}  // namespace

void MagicStoneRecoverUI::init(const UIArgs& args) {
    GameUI::init(args);
    registMember<&MagicStoneRecoverUI::onList>();
    registMember<&MagicStoneRecoverUI::onComplete>();
    candidates_ = RecycleData::candidates(RecycleType::WingGemFenJie);
}

void MagicStoneRecoverUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .add = binder.onClickRef<engine::ui::Button>("//Button_add", [this] { pressAdd(); }),
        .touch = binder.onClickRef<engine::ui::Widget>("//Panel_touch", [this] { openPicker(); }),
        .nameBox = binder.ref<engine::Node>("//Panel_nameBox"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
        .description = binder.ref<engine::ui::Text>("//Text_desc"),
        .before = binder.ref<engine::Node>("//Panel_before"),
        .after = binder.ref<engine::Node>("//Panel_after"),
        .priceLabel = binder.ref<engine::ui::Text>("//Text_price"),
    };
    widgets_->icon->setScale(2);
    // Set here because drawSlot returns before the price label when the slot is empty.
    widgets_->priceLabel->setString("0");
    binder.onClick("//Button_decompose", [this] { decompose(); });
    binder.need<engine::Node>("//Button_help")->setVisible(false);
    // An empty slot shows only its add sign: the layout's touch panel would take its presses.
    drawSlot();
}

void MagicStoneRecoverUI::teardown() {
    GlobalFun::removeArmatureData("uieffect/eff_ui_ui_huolu_3/eff_ui_ui_huolu_3.ExportJson");
}

// A list without a kind is accepted as well; one that names another kind belongs to another tab.
// The list replaces the whole choice, so an empty one clears the slot.
void MagicStoneRecoverUI::onList(const evt::HUISHOU_UPDATE_CHECKBOXLIST& list) {
    if (list.kind && *list.kind != RecycleType::WingGemFenJie) {
        return;
    }
    chooselist_ = list.list;
    drawSlot();
}

void MagicStoneRecoverUI::drawSlot() {
    const bool filled = !chooselist_.empty();
    widgets_->nameBox->setVisible(filled);
    widgets_->touch->setVisible(filled);
    widgets_->icon->setVisible(filled);
    widgets_->description->setVisible(filled);
    widgets_->after->setVisible(filled);
    widgets_->add->setVisible(!filled);
    widgets_->before->setVisible(!filled);
    // With an empty slot idlist_ and price_ keep their last values. decompose tests chooselist_
    // before it reads either.
    if (!filled) {
        return;
    }
    const RecycleEntry& gem = chooselist_.front();
    const RecycleView::Look look = RecycleView::lookOf(gem);
    RecycleView::setName(widgets_->name, look.name, look.color);
    RecycleView::setPicture(widgets_->icon, look.icon);
    // The description falls back to an empty string when the entry is not a stack or the stack has
    // no table row, which also wipes the text of the gem shown before.
    const auto* stack = gem.as<bag::StackPtr>();
    widgets_->description->setString(stack != nullptr && (*stack)->row != nullptr ? (*stack)->row->describe
                                                                                  : "");
    // Gems are sent by defineid, not by uuid. The list is rebuilt on each draw, otherwise the ids
    // of an earlier choice would stay in it.
    idlist_.clear();
    for (const RecycleEntry& entry : chooselist_) {
        idlist_.push_back(static_cast<std::uint32_t>(entry.defineid));
    }
    // The first gem sets the price; the filled test above guarantees that there is one. By 10 x
    // (L^2 + 1), level 2 costs 50 coupons and level 3 costs 100.
    price_ = RecycleData::wingGemPrice(RecycleData::wingGemLevel(idlist_.front()));
    widgets_->priceLabel->setString(std::to_string(price_));
}

void MagicStoneRecoverUI::pressAdd() {
    // The level is tested first, so a player at 84 gets the level tip even without gems; 85
    // passes.
    if (PlayerData::get().getLevel() < kOpenLevel) {
        GlobalFun::showErroTips("85级开启神石分解");
        return;
    }
    // Taken anew on each press, since the inventory may have changed since init.
    candidates_ = RecycleData::candidates(RecycleType::WingGemFenJie);
    if (candidates_.empty()) {
        GlobalFun::showErroTips("没有可分解的神石");
        return;
    }
    openPicker();
}

void MagicStoneRecoverUI::openPicker() {
    showUI(eUI::UI_RecoverChoose,
           RecoverChooseUI::Args{.kind = RecycleType::WingGemFenJie, .choice = chooselist_});
}

void MagicStoneRecoverUI::decompose() {
    if (chooselist_.empty()) {
        GlobalFun::showErroTips("请先选择你要分解的神石");
        return;
    }
    // The price of the gem chosen, not that of the cheapest gem: a dearer gem short of coupons is not sent.
    if (!PlayerData::get().isGoodsEnough(RewardType::unbind, static_cast<double>(price_))) {
        return;
    }
    // The callback holds its own copy of the ids, so a choice that changes while the box is open
    // does not alter what is sent.
    showUI(eUI::UI_CommonUIMsgBox,
           CommonUIMsBox::Args{.text = withPrice(price_), .kind = 2, .confirm = [ids = idlist_] {
                                   RecycleMsg::SendCS_WingGemFenJie(RecycleType::WingGemFenJie, ids);
                               }});
}

void MagicStoneRecoverUI::onComplete(const evt::HUISHOU_CS_OPERATOR_COMPLETE& done) {
    // Rebirths complete on the same event with uuids and a kind; only the wing-gem form is this window's.
    const auto* returned = std::get_if<std::vector<pkt::RecycleItem>>(&done.first);
    if (returned == nullptr || done.kind) {
        return;
    }
    GlobalFun::showTips(110403);
    std::vector<RewardEntry> rewards;
    for (const pkt::RecycleItem& item : *returned) {
        rewards.push_back(CommonAwardTips::make(item.itemtype, static_cast<int>(item.id), item.num));
    }
    // The rewards are copied into the callback because the event, and the vector that returned
    // points into, need not outlive this call. The slot is emptied when the delay ends, just
    // before the award window opens.
    GlobalFun::delayPerform(
        frameNode.get(),
        [this, rewards] {
            chooselist_.clear();
            drawSlot();
            showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
        },
        kRewardDelay);
}
