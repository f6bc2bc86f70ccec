/*
 * Draws the recharge window from the goods list held by `ShopMgr` and the player's VIP record, and
 * starts a payment or a card claim at a press. `build` binds the widgets, takes the model cell out
 * as a template, makes the two card cells and subscribes to events. After that a new list refills
 * the cells, a paid order redraws one of them and a player update redraws the VIP part. Cells keep
 * the product string and look the goods up when needed. Buttons hold the address of their cell, so
 * neither cell vector may reallocate while its buttons are in use.
 */
#include "app/ui/shenjiang_shop/ChargeUI.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"
#include "app/ui/velkaris/Velkaris.h"
#include "app/ui/xinfaSystem/XinfaSystem.h"

#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

HG_REGISTER_WINDOW(ChargeUI);

namespace {

// Indexed by the goods' place in the whole recharge list and not by price, so a change in the
// list's order changes which caption a goods gets.
constexpr const char* kCaptions[] = {"100000钻石",   "300000钻石",   "500000钻石",  "1280000钻石",
                                     "2880000钻石",  "5480000钻石",  "6480000钻石", "10000000钻石",
                                     "20000000钻石", "50000000钻石", "50",          "25"};

// The two failures differ: -1 means the level has no row, which `drawVip` takes as the end of the
// levels, while 0 means the row has no numeric `coin`.
std::int64_t coinOf(std::int64_t level) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", level);
    if (row == nullptr || !row->is_object()) {
        return -1;
    }
    const auto found = row->find("coin");
    return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

std::string ratio(std::int64_t done, std::int64_t of) {
    char text[64];
    std::snprintf(text, sizeof text, "%lld/%lld", static_cast<long long>(done), static_cast<long long>(of));
    return text;
}

constexpr std::int64_t kChargeTextClaimed = 110196;
constexpr std::uint32_t kChargeCardPrice30 = 30;

}  // namespace

// Position 0 is refused as well as 13 and above, since `position - 1` would wrap around.
std::string ChargeUI::captionOf(std::size_t position) {
    return position >= 1 && position <= std::size(kCaptions) ? kCaptions[position - 1] : std::string();
}

// Any service other than the two cards gives 0, which keeps `buy` out of its claim branch.
std::uint8_t ChargeUI::cardKindOf(const std::string& service) {
    if (service == "zhouka") {
        return 2;
    }
    return service == "zhongshenka" ? 3 : 0;
}

// Running it again on its own result changes nothing, which matters because `drawCell` writes the
// cleaned text back and may draw the same goods many times.
std::string ChargeUI::cleanDescription(const std::string& text) {
    std::string clean = text;
    clean.erase(std::remove(clean.begin(), clean.end(), '\\'), clean.end());
    return clean;
}

void ChargeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .vipImage = binder.ref<engine::ui::ImageView>("//Image_vip"),
        .vipNum = binder.ref<engine::ui::Text>("//Label_vipNum"),
        .maxLabel = binder.ref<engine::Node>("//Label_max"),
        .progress = binder.ref<engine::ui::Text>("//Label_progress"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_vip"),
        .rechargeText = binder.ref<engine::ui::Text>("//Label_recharge"),
        .list = binder.ref<engine::ui::ListView>("//ListView_goods"),
    };
    engine::Node* model = binder.need<engine::Node>("//ListView_goods//Panel_cell");
    // The reference is taken before the node leaves its parent, which could otherwise drop the
    // last one; the list is then left to the clones.
    cellTemplate_ = model->sharedPtr();
    model->removeFromParent(false);
    // `bindBuy` stores the address of each card as it is added. Without the reserve, adding the
    // second could move the first and leave its button pointing at freed memory.
    cards_.reserve(2);
    for (std::size_t i = 0; i < 2; ++i) {
        engine::Node& panel = binder.ref<engine::Node>("//Panel_card" + std::to_string(i + 1));
        panel.setVisible(false);
        WidgetBinder cardBinder = binderFor(panel, std::string(kLayout) + " card");
        bindBuy(cards_.emplace_back(bindCell(cardBinder, panel, true)), cardBinder);
    }
    // This edition restores no purchases.
    binder.need<engine::Node>("//Button_restore")->setVisible(false);
    binder.need<engine::Node>("//Panel_vip")->setVisible(!Config::get().IOSTISHEN);
    DialogParts::onClick(binder, "//Button_close", [this] {
        GlobalFun::closeMsgBoxAni(this, widgets_->content);
        EventManager::sendEvent(evt::BRRRAGE_CONTROL{true});
    });
    DialogParts::onClick(binder, "//Button_privilege", [this] { showUI(eUI::UI_VIPUI); });

    registEvent([this](const evt::RECV_CHARGELIST&) { fillGoods(); }, this);
    registEvent(
        [this](const evt::CHARGE_SUCCESS& success) { onChargeSuccess(success.product, success.goods); },
        this);
    registEvent(
        [this](const evt::VELKARIS_JIHUO& notice) {
            // Both fields are optional: only a notice that carries a price and says outright that
            // nothing is waiting takes the badge away. One without `waiting` is ignored.
            if (notice.price && notice.waiting && !*notice.waiting) {
                onAcademyOff(*notice.price);
            }
        },
        this);
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { drawVip(); }), this);
    // The list may already be held (the main window asks for it when it is built).
    fillGoods();
}

// Returns the cell by value, so its address is not final yet and the buy button is left
// unconnected here. The button's picture is read now, before `drawCell` can replace it.
ChargeUI::Cell ChargeUI::bindCell(WidgetBinder& binder, engine::Node& panel, bool card) {
    engine::ui::Button& buy = binder.ref<engine::ui::Button>("//Button_buy");
    Cell cell{
        .goods = {},
        .card = card,
        .node = nullptr,
        .panel = panel,
        .caption = binder.ref<engine::ui::Text>("//Label_caption"),
        .priceLabel = binder.ref<engine::ui::Text>("//Label_price"),
        .desc = binder.ref<engine::Node>("//Panel_desc"),
        .first = binder.ref<engine::Node>("//Image_first"),
        .status = binder.ref<engine::ui::ImageView>("//Image_status"),
        .buy = buy,
        .buyImage = buy.getNormalFile(),
        .tequan = binder.ref<engine::Node>("//Label_tequan"),
        .academy = binder.ref<engine::Node>("//Label_academy"),
        .xinfa = binder.ref<engine::Node>("//Label_xinfa"),
        .rewards = {},
    };
    // Only listed goods have reward slots; `drawCell` returns for a card before it reaches them.
    if (!card) {
        for (const char* name : {"//Panel_reward1", "//Panel_reward2"}) {
            engine::Node& slot = binder.ref<engine::Node>(name);
            WidgetBinder slotBinder = binderFor(slot, std::string(kLayout) + " reward");
            cell.rewards.push_back(RewardSlot{
                .panel = slot,
                .bg = slotBinder.ref<engine::ui::ImageView>("//Image_bg"),
                .icon = slotBinder.ref<engine::ui::ImageView>("//Image_icon"),
                .frame = slotBinder.ref<engine::ui::ImageView>("//Image_frame"),
                .count = slotBinder.ref<engine::ui::Text>("//Label_count"),
            });
        }
    }
    return cell;
}

void ChargeUI::bindBuy(Cell& cell, WidgetBinder& binder) {
    // The cell is found again by its goods at the press: card panels are redrawn in place.
    Cell* self = &cell;
    DialogParts::onClick(binder, "//Button_buy", [this, self] { buy(*self); });
}

void ChargeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    widgets_->content->setScale(GlobalFun::isWideScene() ? 0.8F : 1.0F);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    QueryGoods();
    drawVip();
}
void ChargeUI::drawVip() {
    const std::int64_t level = PlayerData::get().getVipLevel();
    // The VIP record may be absent, which counts as nothing recharged.
    const std::int64_t allnum = PlayerData::get().vip ? PlayerData::get().vip->allnum : 0;
    // Levels above `VIPGMFIRST` are numbered from it: the first one above shows as 1 beside the
    // SVIP picture.
    const bool gm = level > gamedata::VIPGMFIRST;
    widgets_->vipImage->loadTexture(gm ? "common_text/SVIP.png" : "common_text/VIP.png");
    widgets_->vipNum->setString(std::to_string(gm ? level - gamedata::VIPGMFIRST : level));
    const std::int64_t nextCoin = coinOf(level + 1);
    // The top is reached either at the configured maximum or when the table has no row for the
    // next level. The bar is then full and the text repeats the current level's sum on both sides;
    // a missing current row reads 0/0.
    if (nextCoin < 0 || level >= GlobaVar::kGlobalVar_MaxVipLevel()) {
        const std::int64_t coin = std::max<std::int64_t>(coinOf(level), 0);
        widgets_->maxLabel->setVisible(true);
        widgets_->rechargeText->setVisible(false);
        widgets_->bar->setPercent(100);
        widgets_->progress->setString(ratio(coin, coin));
        return;
    }
    widgets_->maxLabel->setVisible(false);
    widgets_->rechargeText->setVisible(true);
    // Rounded up, so a small sum already shows: 1 of 300 is 0.33 and gives 1 percent. It also
    // means 299 of 300 fills the bar before the level is reached. A next level costing 0 counts as
    // full and avoids the division, and the clamp holds a sum beyond the goal at 100.
    const double percent =
        nextCoin > 0 ? std::ceil(static_cast<double>(allnum) / static_cast<double>(nextCoin) * 100) : 100;
    widgets_->bar->setPercent(static_cast<float>(std::clamp(percent, 0.0, 100.0)));
    widgets_->progress->setString(ratio(allnum, nextCoin));
    // The label only places the rich text, which replaces the previous one.
    widgets_->rechargeText->setString(std::string());
    widgets_->rechargeText->removeAllChildren();
    const engine::Color3B white{255, 255, 255};
    const engine::Color3B yellow{255, 255, 0};
    const std::string font(GAME_FONT);
    const engine::ui::RichText::Ptr text = engine::ui::RichText::create();
    text->setName("RichText_recharge");
    text->pushBackElement(engine::ui::RichElement::makeText(1, white, 255, "再充值", font, 20));
    text->pushBackElement(engine::ui::RichElement::makeText(
        2, yellow, 255, std::to_string(std::max<std::int64_t>(nextCoin - allnum, 0)), font, 20));
    text->pushBackElement(engine::ui::RichElement::makeImage(3, white, 255, "common/icon_mini_yuanbao3.png"));
    text->pushBackElement(engine::ui::RichElement::makeText(4, white, 255, "即可成为", font, 20));
    text->pushBackElement(engine::ui::RichElement::makeText(5, yellow, 255, vipName(level + 1), font, 20));
    text->formatText();
    widgets_->rechargeText->addChild(text);
}

std::string ChargeUI::vipName(std::int64_t level) {
    return level > gamedata::VIPGMFIRST ? "GM" + std::to_string(level - gamedata::VIPGMFIRST)
                                        : "VIP" + std::to_string(level);
}

void ChargeUI::fillGoods() {
    // The buttons leave the list before the cells they point at are destroyed.
    widgets_->list->removeAllItems();
    cells_.clear();
    std::vector<pkt::ChargeGoods>& goods = ShopMgr::get().chargelist;
    // Lifelong cards, then week cards, then diamonds, each in list order; cells must not move once made, as
    // their buttons point at them.
    std::vector<std::size_t> picked;
    for (const char* service : {"zhongshenka", "zhouka", "ubind"}) {
        for (std::size_t i = 0; i < goods.size(); ++i) {
            if (goods[i].display == 1 && goods[i].service == service) {
                picked.push_back(i);
            }
        }
    }
    // Only diamonds make new cells, so they are counted first and the reserve covers every
    // `emplace_back` below.
    std::size_t listed = 0;
    for (const std::size_t i : picked) {
        listed += goods[i].service == "ubind" ? 1 : 0;
    }
    cells_.reserve(listed);
    for (const std::size_t i : picked) {
        if (goods[i].service != "ubind") {
            // The panel is chosen by price alone, not by service: a card priced 30 goes to the
            // first and any other to the second.
            Cell& card = cards_[goods[i].worth_money == kChargeCardPrice30 ? 0 : 1];
            // Counts from the start of the whole list, with hidden goods included: the entry at
            // index 4 gets position 5 and the caption "2880000钻石", even if the ones before it are
            // not displayed. It must be set before `drawCell`, which reads it for the caption.
            card.position = i + 1;
            card.panel->setVisible(true);
            drawCell(card, goods[i]);
            continue;
        }
        const engine::Node::Ptr node = cellTemplate_->clone();
        node->setVisible(true);
        widgets_->list->pushBackCustomItem(node);
        WidgetBinder binder = binderFor(*node, std::string(kLayout) + " goods");
        Cell& placed = cells_.emplace_back(bindCell(binder, *node, false));
        placed.position = i + 1;
        placed.node = node;
        bindBuy(placed, binder);
        drawCell(placed, goods[i]);
    }
    widgets_->list->refreshView();
}

// A null reward hides the slot and leaves its old contents, which the next reward drawn there
// overwrites.
void ChargeUI::drawReward(RewardSlot& slot, const pkt::OneReward* reward, bool showCount) {
    slot.panel->setVisible(reward != nullptr);
    if (reward == nullptr) {
        return;
    }
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward->RewardType, reward->defineid);
    // Turns the 1-based colour into an array index and clamps it first: a colour of 0 is treated
    // as 1 and gives index 0, and one above `kQualityCount` gives the last index.
    const std::size_t quality =
        static_cast<std::size_t>(std::clamp<std::int64_t>(info.color, 1, GlobaVar::kQualityCount) - 1);
    slot.bg->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    slot.frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    UIExtends::setImage(slot.icon, info.icon);
    slot.count->setString(showCount && reward->count > 0 ? "x" + GlobalFun::GetWan(reward->count)
                                                         : std::string());
    const auto colour = GlobaVar::COLOR_ARRAY[quality];
    slot.count->setTextColor({colour.r, colour.g, colour.b, 255});
    // The handler copies the two numbers, because `reward` points into a goods list whose entries
    // are replaced after a payment.
    const std::int64_t type = reward->RewardType;
    const std::int64_t id = reward->defineid;
    slot.icon->setTouchEnabled(true);
    UIExtends::onClicked(slot.icon, [type, id](engine::ui::Widget*) {
        const auto [defineid, showType] = GlobalFun::rewardType2ItemShowType(id, type);
        GlobalFun::showInfo(defineid, showType);
    });
}

// Serves the first drawing and every redraw, so each part is set anew and nothing may be left to
// an earlier state. `goods` is the shared list entry and not a copy: its description is cleaned in
// place.
void ChargeUI::drawCell(Cell& cell, pkt::ChargeGoods& goods) {
    cell.goods = goods.goods;
    cell.price = goods.worth_money;
    cell.caption->setString(captionOf(cell.position));
    cell.priceLabel->setString(std::to_string(goods.worth_money));
    goods.first_desc = cleanDescription(goods.first_desc);
    // Without this a redraw would stack a second text over the first.
    cell.desc->removeAllChildren();
    const engine::ui::RichText::Ptr text = engine::ui::RichText::create();
    if (cell.card) {
        SafeMarkup::setStringByWhite(*text, goods.first_desc);
    } else {
        SafeMarkup::setString(*text, goods.first_desc);
    }
    cell.desc->addChild(text);
    cell.desc->setVisible(true);
    cell.first->setVisible(goods.first_charge == 0);

    const std::uint8_t kind = cardKindOf(goods.service);
    cell.status->setVisible(cell.card);
    if (cell.card) {
        // Three states: not bought yet, bought with today's reward still to collect, and already
        // collected. `buy` asks the same two questions to decide what a press does.
        if (!ShopMsg::ports().monthCardBought(kind)) {
            cell.status->loadTexture("vip/dijigoumai.png");
        } else {
            cell.status->loadTexture(ShopMsg::ports().monthCardCollected(kind) ? "vip/yilingqu.png"
                                                                               : "vip/dianjilingqu.png");
        }
        if (Config::get().IOSTISHEN) {
            cell.buy->loadTextureNormal(goods.worth_money == kChargeCardPrice30 ? "vip/50yuanyueka_1.png"
                                                                                : "vip/88yuanyuekalibao.png");
        } else if (goods.service == "zhouka" && goods.worth_money == kChargeCardPrice30) {
            cell.buy->loadTextureNormal("vip/30yuanyueka.png");
        } else {
            cell.buy->loadTextureNormal(cell.buyImage);
        }
        cell.tequan->setVisible(false);
        cell.academy->setVisible(false);
        cell.xinfa->setVisible(false);
        // Cards end here, so they never show the pending-offer badges nor raise `academy_`.
        return;
    }

    const bool tequan = CoreHooks::helper().privilegeReadyAt(goods.worth_money);
    const bool academy = Velkaris::isHaveReadyJihuo(goods.worth_money).first;
    const bool xinfa = xinfa::isHaveReadyJihuo(goods.worth_money);
    cell.tequan->setVisible(tequan);
    cell.academy->setVisible(academy);
    cell.xinfa->setVisible(xinfa);
    // Only ever raised here: a cell without the badge must not clear what another cell has set.
    // Clearing is left to `onChargeSuccess` and `onAcademyOff`.
    if (academy) {
        academy_ = true;
    }
    // The description gives way to a badge and is shown only when there is none.
    cell.desc->setVisible(!tequan && !academy && !xinfa);
    // Slots without a reward get null and are hidden; rewards beyond the number of slots are not
    // drawn.
    for (std::size_t i = 0; i < cell.rewards.size(); ++i) {
        const pkt::OneReward* reward = i < goods.goodslist.size() ? &goods.goodslist[i] : nullptr;
        // A pending academy badge takes the coupons of a goods whose first-recharge bonus is used.
        const bool showCount = reward == nullptr || !academy || reward->RewardType != RewardType::unbind ||
                               goods.first_charge == 0;
        drawReward(cell.rewards[i], reward, showCount);
    }
}

// Searches from the back, so of two entries with the same product the later one is returned. The
// pointer leads into the shared list and holds only until that list is refilled; null means the
// product is no longer there.
pkt::ChargeGoods* ChargeUI::goodsOf(const std::string& product) {
    std::vector<pkt::ChargeGoods>& goods = ShopMgr::get().chargelist;
    const auto found = std::find_if(goods.rbegin(), goods.rend(),
                                    [&](const pkt::ChargeGoods& one) { return one.goods == product; });
    return found == goods.rend() ? nullptr : &*found;
}

// Looks the goods up at the press, so a product gone from the list does nothing. A card already
// held is claimed and never paid for again, and this is decided before the daily limit and the
// payment.
void ChargeUI::buy(Cell& cell) {
    const pkt::ChargeGoods* goods = goodsOf(cell.goods);
    if (goods == nullptr) {
        return;
    }
    const std::uint8_t kind = cardKindOf(goods->service);
    if (cell.card && kind != 0 && ShopMsg::ports().monthCardBought(kind)) {
        if (ShopMsg::ports().monthCardCollected(kind)) {
            GlobalFun::showErroTips(GlobalFun::getStrFromCsv(kChargeTextClaimed));
        } else {
            ShopMsg::ports().claimMonthCard(kind);
            // Shows the claimed picture at once, without waiting here for an answer to the claim.
            cell.status->loadTexture("vip/yilingqu.png");
        }
        return;
    }
    // The value 2 blocks the payment with a message, while 0 still has the first-recharge mark;
    // other values go on to pay.
    if (goods->first_charge == 2) {
        GlobalFun::showErroTips("今日该档位充值已达上限，请更换其他档位再试！");
        return;
    }
    // Desktop builds ask for an order serial; the others go through `payByEdition`, which is
    // handed a way to open the official charge window.
    if (isDesktop(Config::get().platform)) {
        requestOrderSerial(*goods);
        return;
    }
    chargeMsg::payByEdition(*goods,
                            [this](const pkt::ChargeGoods& paid) { showUI(eUI::UI_OfficialCharge, paid); });
}

void ChargeUI::onChargeSuccess(const std::string& product, const pkt::ChargeGoods& fresh) {
    pkt::ChargeGoods* goods = goodsOf(product);
    const auto cell =
        std::find_if(cells_.begin(), cells_.end(), [&](const Cell& one) { return one.goods == product; });
    // Only the listed cells are searched, so a card's product ends here, as does one no longer in
    // the list.
    if (goods == nullptr || cell == cells_.end()) {
        return;
    }
    // Built from the old entry: `*goods = fresh` below replaces both the reward list and
    // `first_charge`, so the tip has to be put together before it.
    std::vector<RewardEntry> rewards;
    for (RewardEntry reward : CommonAwardTips::fromWire(goods->goodslist)) {
        // Follows the count rule of `drawCell`: coupons whose number was hidden there are set to
        // 0, and the next test then drops them from the tip.
        if (academy_ && reward.type == RewardType::unbind && goods->first_charge != 0) {
            reward.count = 0;
        }
        if (reward.count > 0) {
            rewards.push_back(reward);
        }
    }
    if (!rewards.empty()) {
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards, .recharge = true});
    }
    *goods = fresh;
    drawCell(*cell, *goods);
    academy_ = false;
}

void ChargeUI::onAcademyOff(std::int64_t price) {
    for (Cell& cell : cells_) {
        // Matched by price and not by product, so every listed goods at that price loses its
        // badge; the card panels are not touched.
        if (cell.price == price) {
            cell.academy->setVisible(false);
            cell.desc->setVisible(true);
        }
    }
    academy_ = false;
}
