#include "app/ui/common/quickuse/QuickUseTypeOneUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/RewardEnums.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/UIFactory.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Crash.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(QuickUseTypeOneUI);

namespace {

using DialogParts::find;

constexpr std::int64_t kTextNoStamina = 110672;
constexpr std::int64_t kTextNoEnergy = 110673;

// Items needed to fill the room up to the over-limit, rounded up; 0 when there is no room.
std::int64_t itemsToFill(std::int64_t overLimit, std::int64_t current, std::int64_t perItem) {
    const double room = static_cast<double>(overLimit - current);
    return room <= 0 ? 0 : static_cast<std::int64_t>(std::ceil(room / static_cast<double>(perItem)));
}

}  // namespace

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
    defineid_ = args.getOr<std::int64_t>(0, 0);
    const std::optional<TYPE> kind = kindOf(defineid_);
    if (!kind) {
        throw engine::ScriptError("不支持的批量使用类型！");
    }
    kind_ = *kind;
    showType_ = GlobalFun::getShowTypeWithCommodity(defineid_);
    owned_ = showType_ ? static_cast<std::int64_t>(GlobalFun::getGoodsCount(*showType_, defineid_)) : 0;
    const PlayerData& player = PlayerData::get();
    switch (kind_) {
        case TYPE::TILI:
            cap_ = std::min(owned_,
                            itemsToFill(GlobalFun::GetTiLiOverLimit(), player.getTiLi(), kStaminaPerItem));
            break;
        case TYPE::JINGLI:
            cap_ = std::min(owned_,
                            itemsToFill(GlobalFun::GetJingLiOverLimit(), player.getJingLi(), kEnergyPerItem));
            break;
        case TYPE::ZTL:
            cap_ = owned_;
            break;
    }
    count_ = 1;
}

void QuickUseTypeOneUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    content_ = find<engine::Node>(root.get(), "Image_bg");
    countLabel_ = find<engine::ui::Text>(root.get(), "Label_count");
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_add1"), [this] { plusOne(); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_add10"), [this] { plusTen(); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_max"), [this] { toMax(); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_sub1"), [this] { minus(1); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_sub10"), [this] { minus(10); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_ok"), [this] { ok(); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_cancel"), [this] { closeAnimated(); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_close"), [this] { closeAnimated(); });
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Image_dstIcon"),
                         [this] { GlobalFun::showInfo(defineid_, showType_); });
    // The layout is shared with the item compose dialog; its cost line is not used here.
    for (const char* unused : {"Label_max", "Label_costTitle", "Image_cost", "Label_cost"}) {
        DialogParts::setVisible(DialogParts::findNode(root.get(), unused), false);
    }
}

void QuickUseTypeOneUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (filled_) {
        return;
    }
    filled_ = true;
    const engine::Node* root = frameNode.get();
    const DialogParts::ItemLook look = DialogParts::lookOf(RewardType::commodity, defineid_);
    DialogParts::paintHead({find<engine::ui::ImageView>(root, "Image_dstDiban"),
                            find<engine::ui::ImageView>(root, "Image_dstIcon"),
                            find<engine::ui::ImageView>(root, "Image_dstFrame")},
                           look, RewardType::commodity, defineid_);
    DialogParts::paintName(find<engine::ui::Text>(root, "Label_dstName"), look.name, look.color);
    DialogParts::setText(find<engine::ui::Text>(root, "Label_own"), std::to_string(owned_));
    DialogParts::setVisible(find<engine::Node>(root, "Button_add10"), kind_ == TYPE::ZTL);
    DialogParts::setVisible(find<engine::Node>(root, "Button_max"), kind_ != TYPE::ZTL);
    auto* tip = find<engine::ui::Text>(root, "Label_tips");
    std::int64_t tipText = 0;
    if (kind_ == TYPE::TILI && PlayerData::get().getTiLi() <= 0) {
        tipText = kTextNoStamina;
    } else if (kind_ == TYPE::JINGLI && PlayerData::get().getJingLi() <= 0) {
        tipText = kTextNoEnergy;
    }
    DialogParts::setVisible(tip, tipText != 0);
    if (tipText != 0) {
        DialogParts::setText(tip, GlobalFun::getConsStr(tipText));
    }
    redraw();
    GlobalFun::AttachMsgBoxAni(content_);
}

void QuickUseTypeOneUI::plusOne() {
    if (count_ + 1 <= cap_) {
        ++count_;
    }
    redraw();
}

void QuickUseTypeOneUI::plusTen() {
    count_ = std::min(count_ + 10, cap_);
    redraw();
}

void QuickUseTypeOneUI::toMax() {
    count_ = cap_;
    redraw();
}

void QuickUseTypeOneUI::minus(std::int64_t step) {
    count_ = std::max<std::int64_t>(count_ - step, 1);
    redraw();
}

void QuickUseTypeOneUI::ok() {
    sendC2S_InventoryUseItem(defineid_, 0, count_, true);
    closeAnimated();
    EventManager::sendEvent(EVT::QUICKUSE_CLOSE_BUYPOWER, defineid_);
}

void QuickUseTypeOneUI::closeAnimated() {
    if (content_ == nullptr) {
        close();
        return;
    }
    GlobalFun::closeMsgBoxAni(this, content_);
}

void QuickUseTypeOneUI::redraw() {
    DialogParts::setText(countLabel_, std::to_string(count_));
}
