#include "app/ui/shenjiang_shop/ChargeUI.h"

#include "app/global/GlobaVar.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShopEvents.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"
#include "app/ui/tequan/TeQuanActiveDataPool.h"

#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

HG_REGISTER_WINDOW(ChargeUI);

namespace {

constexpr const char* kCaptions[] = {"100000钻石",   "300000钻石",   "500000钻石",  "1280000钻石",
                                     "2880000钻石",  "5480000钻石",  "6480000钻石", "10000000钻石",
                                     "20000000钻石", "50000000钻石", "50",          "25"};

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

}  // namespace

std::string ChargeUI::captionOf(std::size_t position) {
    return position >= 1 && position <= std::size(kCaptions) ? kCaptions[position - 1] : std::string();
}

std::string ChargeUI::cleanDescription(const std::string& text) {
    std::string clean = text;
    clean.erase(std::remove(clean.begin(), clean.end(), '\\'), clean.end());
    return clean;
}

void ChargeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    content_ = binder.need<engine::Node>("//Panel_Content");
    vipImage_ = binder.need<engine::ui::ImageView>("//Image_vip");
    vipNum_ = binder.need<engine::ui::Text>("//Label_vipNum");
    maxLabel_ = binder.need<engine::Node>("//Label_max");
    progress_ = binder.need<engine::ui::Text>("//Label_progress");
    bar_ = binder.need<engine::ui::LoadingBar>("//LoadingBar_vip");
    rechargeText_ = binder.need<engine::ui::Text>("//Label_recharge");
    list_ = binder.need<engine::ui::ListView>("//ListView_goods");
    engine::Node* model = binder.need<engine::Node>("//Panel_cell");
    cellTemplate_ = model->sharedPtr();
    model->removeFromParent(false);
    binder.need<engine::Node>("//Panel_vip")->setVisible(!Config::get().IOSTISHEN);
    DialogParts::onClick(binder, "//Button_close", [this] {
        GlobalFun::closeMsgBoxAni(this, content_);
        EventManager::sendEvent(EVT::BRRRAGE_CONTROL, true);
    });
    DialogParts::onClick(binder, "//Button_privilege", [this] { showUI(eUI::UI_VIPUI); });

    registEvent([this](const evt::RECV_CHARGELIST&) { fillGoods(); }, this);
    registEvent(
        [this](const evt::CHARGE_SUCCESS& success) { onChargeSuccess(success.product, success.goods); },
        this);
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { drawVip(); }), this);
    // The list may already be held (the main window asks for it when it is built).
    fillGoods();
}

void ChargeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (content_ != nullptr) {
        content_->setScale(GlobalFun::isWideScene() ? 0.8F : 1.0F);
        GlobalFun::AttachMsgBoxAni(content_);
    }
    QueryGoods();
    drawVip();
}

void ChargeUI::drawVip() {
    if (vipNum_ == nullptr) {
        return;
    }
    const std::int64_t level = PlayerData::get().getVipLevel();
    const std::int64_t allnum = PlayerData::get().vip ? PlayerData::get().vip->allnum : 0;
    const bool gm = level > gamedata::VIPGMFIRST;
    vipImage_->loadTexture(gm ? "common_text/SVIP.png" : "common_text/VIP.png");
    vipNum_->setString(std::to_string(gm ? level - gamedata::VIPGMFIRST : level));
    const std::int64_t nextCoin = coinOf(level + 1);
    if (nextCoin < 0 || level >= GlobaVar::kGlobalVar_MaxVipLevel()) {
        const std::int64_t coin = std::max<std::int64_t>(coinOf(level), 0);
        maxLabel_->setVisible(true);
        rechargeText_->setVisible(false);
        bar_->setPercent(100);
        progress_->setString(ratio(coin, coin));
        return;
    }
    maxLabel_->setVisible(false);
    rechargeText_->setVisible(true);
    const double percent =
        nextCoin > 0 ? std::ceil(static_cast<double>(allnum) / static_cast<double>(nextCoin) * 100) : 100;
    bar_->setPercent(static_cast<float>(std::clamp(percent, 0.0, 100.0)));
    progress_->setString(ratio(allnum, nextCoin));
    const std::int64_t next = level + 1;
    const std::string named = next > gamedata::VIPGMFIRST ? "GM" + std::to_string(next - gamedata::VIPGMFIRST)
                                                          : "VIP" + std::to_string(next);
    rechargeText_->setString("再充值" + std::to_string(std::max<std::int64_t>(nextCoin - allnum, 0)) +
                             "即可成为" + named);
}

void ChargeUI::fillGoods() {
    if (list_ == nullptr) {
        return;
    }
    list_->removeAllItems();
    cells_.clear();
    std::vector<pkt::ChargeGoods>& goods = ShopMgr::get().chargelist;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // Cards live in their own panels, which this window does not offer yet.
        if (goods[i].display != 1 || goods[i].service != "ubind") {
            continue;
        }
        Cell cell;
        cell.position = i + 1;
        cell.node = cellTemplate_->clone();
        cell.node->setVisible(true);
        WidgetBinder binder = binderFor(*cell.node, std::string(kLayout) + " goods");
        cell.caption = binder.need<engine::ui::Text>("//Label_caption");
        cell.price_ = binder.need<engine::ui::Text>("//Label_price");
        cell.desc = binder.need<engine::Node>("//Panel_desc");
        cell.first = binder.need<engine::Node>("//Image_first");
        cell.tequan = binder.need<engine::Node>("//Label_tequan");
        const std::string product = goods[i].goods;
        DialogParts::onClick(binder, "//Button_buy", [this, product] { buy(product); });
        list_->pushBackCustomItem(cell.node);
        cells_.push_back(std::move(cell));
        drawCell(cells_.back(), goods[i]);
    }
    list_->refreshView();
}

void ChargeUI::drawCell(Cell& cell, pkt::ChargeGoods& goods) {
    cell.goods = goods.goods;
    cell.price = goods.worth_money;
    cell.caption->setString(captionOf(cell.position));
    cell.price_->setString(std::to_string(goods.worth_money));
    goods.first_desc = cleanDescription(goods.first_desc);
    cell.desc->removeAllChildren();
    const engine::ui::RichText::Ptr text = engine::ui::RichText::create();
    SafeMarkup::setString(*text, goods.first_desc);
    cell.desc->addChild(text);
    cell.first->setVisible(goods.first_charge == 0);
    const bool awaited = TeQuanActiveDataPool::get().isHaveReadyJihuo(goods.worth_money);
    cell.tequan->setVisible(awaited);
    cell.desc->setVisible(!awaited);
}

pkt::ChargeGoods* ChargeUI::goodsOf(const std::string& product) {
    std::vector<pkt::ChargeGoods>& goods = ShopMgr::get().chargelist;
    const auto found = std::find_if(goods.rbegin(), goods.rend(),
                                    [&](const pkt::ChargeGoods& one) { return one.goods == product; });
    return found == goods.rend() ? nullptr : &*found;
}

void ChargeUI::buy(const std::string& product) {
    const pkt::ChargeGoods* goods = goodsOf(product);
    if (goods == nullptr) {
        return;
    }
    if (goods->first_charge == 2) {
        GlobalFun::showErroTips("今日该档位充值已达上限，请更换其他档位再试！");
        return;
    }
    const Config& config = Config::get();
    if (isDesktop(config.platform)) {
        requestOrderSerial(*goods);
    } else if (config.USEOFFICIAL && isIos(config.platform) && !config.IOS_JAILBREAK) {
        SdkMgr::PayOrder order;
        order.goods = goods->goods;
        order.worth_money = goods->worth_money;
        order.cl_name = goods->cl_name;
        order.first_desc = goods->first_desc;
        SdkMgr::doPay(order);
    } else if (config.USEOFFICIAL) {
        showUI(eUI::UI_OfficialCharge, *goods);
    } else {
        requestOrderSerial(*goods);
    }
}

void ChargeUI::onChargeSuccess(const std::string& product, const pkt::ChargeGoods& fresh) {
    pkt::ChargeGoods* goods = goodsOf(product);
    const auto cell =
        std::find_if(cells_.begin(), cells_.end(), [&](const Cell& one) { return one.goods == product; });
    if (goods == nullptr || cell == cells_.end()) {
        return;
    }
    std::vector<RewardEntry> rewards;
    for (const RewardEntry& reward : CommonAwardTips::fromWire(goods->goodslist)) {
        if (reward.count > 0) {
            rewards.push_back(reward);
        }
    }
    if (!rewards.empty()) {
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards, .recharge = true});
    }
    *goods = fresh;
    drawCell(*cell, *goods);
}
