/*
 * Lets the player use several pieces of one supported item at once. init maps the item id to a
 * kind and derives cap_ from the number owned and, for stamina and energy, from the room left
 * under the over-limit. The buttons then move count_ and redraw the label, and ok sends the count
 * and closes. Owned number and cap are read once at opening, so later changes to the player's
 * stamina, energy or bag don't move them.
 */
#include "app/ui/common/quickuse/QuickUseTypeOneUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/CounterTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(QuickUseTypeOneUI);
// The stamina item.
HG_WINDOW_SAMPLE(QuickUseTypeOneUI, [] { return UIArgs::of(QuickUseTypeOneUI::Args{.defineid = 40003}); });

namespace {

constexpr std::int64_t kTextNoStamina = 110672;
constexpr std::int64_t kTextNoEnergy = 110673;

// Items needed to fill the room up to the over-limit, rounded up; 0 when there is no room.
std::int64_t itemsToFill(std::int64_t overLimit, std::int64_t current, std::int64_t perItem) {
    // Room is divided as a floating-point number so that a part of an item still counts: room 45
    // at 20 per item is 2.25 and gives 3, whose last item may pass the limit. At or over the limit
    // the result is 0 and never negative.
    const double room = static_cast<double>(overLimit - current);
    return room <= 0 ? 0 : engine::ceilWhole(room / static_cast<double>(perItem));
}

}  // namespace

// This is the list of supported items: an id without a value here makes init throw. A new kind
// also needs its own case in the cap switch there.
std::optional<QuickUseTypeOneUI::TYPE> QuickUseTypeOneUI::kindOf(std::int64_t defineid) {
    switch (defineid) {
        case ITEM_ID_TLD:
            return TYPE::TILI;
        case ITEM_ID_JLD:
            return TYPE::JINGLI;
        case ITEM_ID_ZTL:
            return TYPE::ZTL;
        default:
            return std::nullopt;
    }
}

void QuickUseTypeOneUI::init(const UIArgs& args) {
    GameUI::init(args);
    defineid_ = readArgs<Args>(args).defineid;
    const std::optional<TYPE> kind = kindOf(defineid_);
    if (!kind) {
        throw engine::ScriptError("不支持的批量使用类型！");
    }
    kind_ = *kind;
    showType_ = GlobalFun::getShowTypeWithCommodity(defineid_);
    // An item without a show type can't be counted in a bag and is treated as not owned.
    owned_ = showType_ ? static_cast<std::int64_t>(GlobalFun::getGoodsCount(*showType_, defineid_)) : 0;
    const PlayerData& player = PlayerData::get();
    switch (kind_) {
        case TYPE::TILI:
            // The smaller number wins: with 10 owned and 3 needed to fill up the cap is 3, with 2
            // owned it is 2.
            cap_ = std::min(owned_,
                            itemsToFill(GlobalFun::GetTiLiOverLimit(), player.getTiLi(), kStaminaPerItem));
            break;
        case TYPE::JINGLI:
            cap_ = std::min(owned_,
                            itemsToFill(GlobalFun::GetJingLiOverLimit(), player.getJingLi(), kEnergyPerItem));
            break;
        case TYPE::ZTL:
            // This kind fills no gauge, so the stock is its only limit.
            cap_ = owned_;
            break;
    }
    count_ = 1;
}

void QuickUseTypeOneUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The ten and max buttons are kept because onShow chooses between them by kind; the buttons
    // bound further down are not touched again and need no reference.
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Image_bg"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .head = {binder.need<engine::ui::ImageView>("//Image_dstDiban"),
                 binder.need<engine::ui::ImageView>("//Image_dstIcon"),
                 binder.need<engine::ui::ImageView>("//Image_dstFrame")},
        .name = binder.ref<engine::ui::Text>("//Label_dstName"),
        .own = binder.ref<engine::ui::Text>("//Label_own"),
        .plusTen = *DialogParts::onClick(binder, "//Button_add10", [this] { plusTen(); }),
        .max = *DialogParts::onClick(binder, "//Button_max", [this] { toMax(); }),
        .tip = binder.ref<engine::ui::Text>("//Label_tips"),
    };
    DialogParts::onClick(binder, "//Button_add1", [this] { plusOne(); });
    DialogParts::onClick(binder, "//Button_sub1", [this] { minus(1); });
    DialogParts::onClick(binder, "//Button_sub10", [this] { minus(10); });
    DialogParts::onClick(binder, "//Button_ok", [this] { ok(); });
    DialogParts::onClick(binder, "//Button_cancel", [this] { closeAnimated(); });
    DialogParts::onClick(binder, "//Button_close", [this] { closeAnimated(); });
    DialogParts::onClick(binder, "//Image_dstIcon", [this] { GlobalFun::showInfo(defineid_, showType_); });
    // The layout is shared with the item compose dialog; its cost line is not used here.
    for (const char* unused : {"//Label_max", "//Label_costTitle", "//Image_cost", "//Label_cost"}) {
        binder.need<engine::Node>(unused)->setVisible(false);
    }
}

void QuickUseTypeOneUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Showing the window again must neither reset the texts nor replay the opening animation, so
    // the fill runs once.
    if (filled_) {
        return;
    }
    filled_ = true;
    const DialogParts::ItemLook look = DialogParts::lookOf(RewardType::commodity, defineid_);
    DialogParts::paintHead(widgets_->head, look, RewardType::commodity, defineid_);
    DialogParts::paintName(widgets_->name, look.name, look.color);
    widgets_->own->setString(std::to_string(owned_));
    // Exactly one of the two buttons is visible: items limited by stock alone step by ten, while
    // stamina and energy items can jump to the cap.
    widgets_->plusTen->setVisible(kind_ == TYPE::ZTL);
    widgets_->max->setVisible(kind_ != TYPE::ZTL);
    // Text id 0 means no tip. A tip appears only when the matching gauge is empty, so for the
    // third kind the label stays hidden.
    std::int64_t tipText = 0;
    if (kind_ == TYPE::TILI && PlayerData::get().getTiLi() <= 0) {
        tipText = kTextNoStamina;
    } else if (kind_ == TYPE::JINGLI && PlayerData::get().getJingLi() <= 0) {
        tipText = kTextNoEnergy;
    }
    widgets_->tip->setVisible(tipText != 0);
    if (tipText != 0) {
        widgets_->tip->setString(GlobalFun::getConsStr(tipText));
    }
    redraw();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void QuickUseTypeOneUI::plusOne() {
    // Checked before the increment, so a count already at cap_ stays there.
    if (count_ + 1 <= cap_) {
        ++count_;
    }
    redraw();
}

void QuickUseTypeOneUI::plusTen() {
    // A step past the cap lands on it: 25 with a cap of 28 gives 28.
    count_ = std::min(count_ + 10, cap_);
    redraw();
}

void QuickUseTypeOneUI::toMax() {
    count_ = cap_;
    redraw();
}

void QuickUseTypeOneUI::minus(std::int64_t step) {
    // The count stops at 1 when lowered: 8 minus 10 would be -2 and becomes 1.
    count_ = std::max<std::int64_t>(count_ - step, 1);
    redraw();
}

// The dialog does not wait for the server's answer: it sends the request, starts closing, and then
// tells listeners by event which item was used.
void QuickUseTypeOneUI::ok() {
    CommonServices::inventory().sendUseItem(defineid_, 0, count_, true);
    closeAnimated();
    EventManager::sendEvent(evt::QUICKUSE_CLOSE_BUYPOWER{defineid_});
}

void QuickUseTypeOneUI::closeAnimated() {
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}

// The count label is written here alone, so each method that changes count_ has to end with this
// call.
void QuickUseTypeOneUI::redraw() {
    widgets_->count->setString(std::to_string(count_));
}
