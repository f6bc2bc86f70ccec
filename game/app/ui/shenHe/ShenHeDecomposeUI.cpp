/*
 * Lets the player choose how many copies of one card to decompose and sends that request. Opening
 * reads the card id, its bag count and its price; the step buttons then move the chosen count
 * through `stepped`, and each step redraws the labels. Sending leaves the window open: it closes
 * when SHENHE_FENJIE_RESULT arrives. `step` and `draw` use the binder that `build` stores, so
 * neither may run before it.
 */
#include "app/ui/shenHe/ShenHeDecomposeUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeEvents.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(ShenHeDecomposeUI);
// The sample id must stay a std::int64_t, the type `init` reads from its arguments.
HG_WINDOW_SAMPLE(ShenHeDecomposeUI, [] { return UIArgs::of(std::int64_t{44001}); });

// With 7 owned, +10 from 1 gives 11 and is cut to 7, and -10 from 7 gives -3 and is raised to 1.
std::int64_t ShenHeDecomposeUI::stepped(std::int64_t chosen, std::int64_t step, std::int64_t owned) {
    const std::int64_t next = chosen + step;
    if (next < 1) {
        return 1;
    }
    // With 0 owned the result is still 1, so the owned count has to be tested again before
    // sending, as `decompose` does.
    return next > owned ? std::max<std::int64_t>(owned, 1) : next;
}

void ShenHeDecomposeUI::init(const UIArgs& args) {
    GameUI::init(args);
    card_ = readArgs<std::int64_t>(args);
    owned_ = InventoryData::get().GetItemCount(ItemShowType::shenhe, card_);
    // Without a commodity row the price stays 0 and the gain label shows 0.
    if (const auto* row = gamedata::loader().row<gamedata::CommodityRow>(card_)) {
        price_ = row->money;
    }
    registEvent(EVT::SHENHE_FENJIE_RESULT, EventHandler([this](const EventArgs&) { close(); }), this);
}

void ShenHeDecomposeUI::build() {
    // Kept as a member because `draw` looks its labels up again after every step.
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    if (card_ != 0) {
        shenhe::drawItem(binder, RewardType::commodity, card_);
    }
    binder.need<engine::ui::ImageView>("//Image_hunjing")
        ->loadTexture(GlobalFun::getMoneyTypeMiniIcon(RewardType::soulcrystal, 0));
    GlobalFun::minMoveClick(binder.need<engine::ui::Widget>("//Image_icon"), [this](engine::ui::Widget*) {
        GlobalFun::showInfo(card_, ItemShowType::shenhe, true);
    });
    binder.onClick("//Button_plus1", [this] { step(1); });
    binder.onClick("//Button_plus10", [this] { step(10); });
    binder.onClick("//Button_minus1", [this] { step(-1); });
    binder.onClick("//Button_minus10", [this] { step(-10); });
    binder.onClick("//Button_decompose", [this] { decompose(); });
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    binder.onClick("//Button_cancel", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    draw();
}

void ShenHeDecomposeUI::step(std::int64_t by) {
    chosen_ = stepped(chosen_, by, owned_);
    draw();
}

// The suggested number is a hint in the label and does not limit the choice. The gain is price
// times count: at a price of 20, 3 chosen cards show 60.
void ShenHeDecomposeUI::draw() {
    WidgetBinder& binder = *binder_;
    const std::int64_t suggested = ShenHeDataPool::get().getShenHeDecomposeNum(card_);
    std::string owned = std::to_string(owned_);
    if (suggested > 0) {
        owned += " (建议分解" + std::to_string(suggested) + "个)";
    }
    binder.need<engine::ui::Text>("//Label_owned")->setString(owned);
    binder.need<engine::ui::Text>("//Label_chosen")->setString(std::to_string(chosen_));
    binder.need<engine::ui::Text>("//Label_gain")->setString(std::to_string(price_ * chosen_));
}

void ShenHeDecomposeUI::decompose() {
    // The chosen count is at least 1 even when no card is held, so this test is what stops such a
    // request.
    if (card_ == 0 || owned_ <= 0) {
        engine::log::info("ShenHeDecomposeUI: card {} is not held; nothing to decompose", card_);
        return;
    }
    sendShenHeFenJie(
        {pkt::shenHeItem{static_cast<std::uint32_t>(card_), static_cast<std::uint32_t>(chosen_)}});
}
