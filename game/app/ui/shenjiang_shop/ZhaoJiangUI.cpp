/*
 * Runs the draw dialog for one recruitment pool at a time. The pool type arrives by event after
 * build; onOpen stores it, starts the hero carousel and shows the panel that fits the pool. Until
 * then the draw and preview buttons do nothing. The draw buttons all end in draw, which tests hero
 * storage and funds before it sends. Prices and the premium countdown come from the pools record
 * in ShopMgr, which can be absent.
 */
#include "app/ui/shenjiang_shop/ZhaoJiangUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/ShopShared.h"
#include "app/ui/shenjiang_shop/StoreUI.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <random>

HG_REGISTER_WINDOW(ZhaoJiangUI);

namespace {

constexpr engine::Color4B kShortTextColour{200, 0, 0, 255};
constexpr engine::Color4B kGold{241, 221, 144, 255};
constexpr engine::Color4B kWhiteTextColour{255, 255, 255, 255};
// Draw types as the buttons hand them to draw and as sendZhaoJiang receives them. The twenty-draw
// goes out as kMulti too; only the pool type tells it from a ten-draw.
constexpr int kSingle = 1;
constexpr int kMulti = 2;

using shopShared::held;

// Red means the balance falls short. An exact match still pays: 300 diamonds against a price of
// 300 stay gold, 299 turn red.
void price(engine::ui::Text* label, std::uint32_t amount, double diamonds) {
    label->setString(std::to_string(amount));
    label->setTextColor(diamonds < amount ? kShortTextColour : kGold);
}

// A good-pool draw is paid in its tokens, one a hero: the player sees that before the press.
void tokenPrice(engine::ui::Text* label, std::int64_t amount, std::int64_t tokens) {
    label->setString("招募令x" + std::to_string(amount));
    label->setTextColor(tokens < amount ? kShortTextColour : kGold);
}

}  // namespace

// Decides from its arguments alone whether the diamonds fall short. A premium draw is Short only
// when no token is held, the countdown still runs and the price exceeds the balance; a twenty-draw
// only when no ticket is held and num20 exceeds it. The good pool always passes, as its tokens are
// not tested here.
ZhaoJiangUI::Check ZhaoJiangUI::check(int pooltype, int zjtype, const pkt::SC_XBBaseInfo& pools,
                                      double diamonds, std::int64_t tokens, std::int64_t tickets) {
    // The premium pool is the second entry of xblist, so a shorter list has no price to compare
    // and the draw passes.
    if (pooltype == PoolType::JiPin && tokens <= 0 && pools.xblist.size() >= 2) {
        const pkt::XBBaseInfo& premium = pools.xblist[1];
        // With num1 at 300 and num10 at 2700, a balance of 500 passes a single draw and is Short
        // for a multi draw.
        const double cost = zjtype == kSingle ? premium.num1 : premium.num10;
        if (premium.cd > 0 && diamonds < cost) {
            return Check::Short;
        }
    }
    if (pooltype == PoolType::Times20 && tickets <= 0 && diamonds < pools.num20) {
        return Check::Short;
    }
    return Check::Send;
}

void ZhaoJiangUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .good = binder.ref<engine::Node>("//Panel_good"),
        .free = binder.ref<engine::Node>("//Panel_free"),
        .paid = binder.ref<engine::Node>("//Panel_paid"),
        .twenty = binder.ref<engine::Node>("//Panel_twenty"),
        .token = binder.ref<engine::ui::Text>("//Label_token"),
        .diamond = binder.ref<engine::ui::Text>("//Label_diamond"),
        .notice = binder.ref<engine::ui::Text>("//Label_notice"),
        .freeText = binder.ref<engine::ui::Text>("//Panel_free//Label_free"),
        .hero = binder.ref<engine::ui::ImageView>("//Image_hero"),
        .namePlate = binder.ref<engine::Node>("//Image_nameplate"),
        .heroName = binder.ref<engine::ui::Text>("//Image_nameplate//Text_heroname"),
        .goodOnePrice = binder.ref<engine::ui::Text>("//Panel_good//Label_one"),
        .goodTenPrice = binder.ref<engine::ui::Text>("//Panel_good//Label_ten"),
        .onePrice = binder.ref<engine::ui::Text>("//Panel_paid//Label_one"),
        .tenPrice = binder.ref<engine::ui::Text>("//Panel_paid//Label_ten"),
        .twentyPrice = binder.ref<engine::ui::Text>("//Panel_twenty//Label_twenty"),
        // DialogParts::onClick hands back the binder's widget, never null.
        .tokenButton = *DialogParts::onClick(binder, "//Panel_paid//Button_token", [this] { draw(kSingle); }),
        .oneButton = *DialogParts::onClick(binder, "//Panel_paid//Button_one", [this] { draw(kSingle); }),
        .tenButton = *DialogParts::onClick(binder, "//Panel_paid//Button_ten", [this] { draw(kMulti); }),
    };
    // Hero and name plate stay hidden until startCarousel has a hero to put in them.
    widgets_->hero->setVisible(false);
    widgets_->namePlate->setVisible(false);
    DialogParts::onClick(binder, "//Button_close", [this] { close(); });
    // The preview learns its pool from the event sent after showUI, not from an argument of
    // showUI.
    DialogParts::onClick(binder, "//Button_preview", [this] {
        if (pooltype_) {
            showUI(eUI::UI_RecruitPreviewUI);
            EventManager::sendEvent(evt::SHOP_REVRUITPREVIEW{static_cast<std::int64_t>(*pooltype_)});
        }
    });
    DialogParts::onClick(binder, "//Panel_good//Button_one", [this] { draw(kSingle); });
    DialogParts::onClick(binder, "//Panel_good//Button_ten", [this] { draw(kMulti); });
    DialogParts::onClick(binder, "//Panel_free//Button_free", [this] { draw(kSingle); });
    DialogParts::onClick(binder, "//Panel_twenty//Button_twenty", [this] { draw(kMulti); });
    // The window is filled from this event, not on showing, so a further event switches an open
    // window to another pool.
    registEvent([this](const evt::OPEN_ZHAOJINAGDETAIL& open) { onOpen(open.pooltype); }, this);
}

// Collects the heroes of the pool's four camps in camp order, keeping those of sufficient quality.
// A hero listed in two camps appears twice. A pool without a preview row gives an empty list,
// which startCarousel answers by hiding the hero.
std::vector<std::int64_t> ZhaoJiangUI::carouselHeroes(int pooltype) {
    std::vector<std::int64_t> heroes;
    const auto* row = gamedata::loader().row<RecruitPreviewRow>(pooltype);
    if (row == nullptr) {
        return heroes;
    }
    // The good pool shows quality 4 and up, the other pools 5 and up: a hero of colour 4 is kept
    // for LiangPin and dropped for JiPin.
    const std::int64_t lowest = pooltype == PoolType::LiangPin ? 4 : 5;
    for (const auto* camp : {&row->camp1, &row->camp2, &row->camp3, &row->camp4}) {
        for (const std::int64_t hero : *camp) {
            if (GlobalFun::getPartnerIconName(hero).color >= lowest) {
                heroes.push_back(hero);
            }
        }
    }
    return heroes;
}

// Needs pooltype_ to be set, which onOpen does first.
void ZhaoJiangUI::startCarousel() {
    // Stopped before carousel_ is replaced: a second opening would otherwise run two loops at
    // once, and the old callback could take its modulo with the size of an empty list.
    widgets_->hero->stopAllActions();
    carousel_ = carouselHeroes(*pooltype_);
    widgets_->hero->setVisible(!carousel_.empty());
    widgets_->namePlate->setVisible(!carousel_.empty());
    if (carousel_.empty()) {
        return;
    }
    std::shuffle(carousel_.begin(), carousel_.end(), std::mt19937(std::random_device{}()));
    showHero(0);
    // The action holds only a weak reference, so it neither keeps the window alive nor touches it
    // once it is gone.
    std::weak_ptr<GameUI> weak = weak_from_this();
    // One round lasts 3 seconds, 1.5 in and 1.5 out, and the hero changes at the end of the
    // fade-out, while the picture is invisible. The index wraps: with three heroes it runs 0, 1,
    // 2, 0.
    widgets_->hero->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(1.5), engine::FadeOut::create(1.5), engine::CallFunc::create([weak] {
            if (const auto self = std::dynamic_pointer_cast<ZhaoJiangUI>(weak.lock())) {
                self->showHero((self->shown_ + 1) % self->carousel_.size());
            }
        }))));
}

// The index must lie within carousel_. A hero without a base row is shown with model 0 and no
// name.
void ZhaoJiangUI::showHero(std::size_t index) {
    shown_ = index;
    const std::int64_t hero = carousel_[index];
    const auto* row = gamedata::loader().row<gamedata::PartnerBaseRow>(hero);
    GlobalFun::setHeroModle(widgets_->hero, row != nullptr ? row->modelID : 0);
    widgets_->heroName->setString(row != nullptr ? row->name : "");
    // Qualities count from 1 and the colour array from 0. The clamp keeps the index inside the
    // array: quality 0 becomes 1 and reads element 0, quality 5 reads element 4.
    const auto color = static_cast<std::size_t>(
        std::clamp<std::int64_t>(GlobalFun::getPartnerIconName(hero).color, 1, GlobaVar::kQualityCount));
    const auto tint = GlobaVar::COLOR_ARRAY[color - 1];
    widgets_->heroName->setTextColor({tint.r, tint.g, tint.b, 255});
}

// Sets the window up for one pool. Each branch shows its own panel and returns, so the order of
// the tests matters: the good pool comes first because it needs no pools record, and the others
// read theirs only after the null test.
void ZhaoJiangUI::onOpen(int pooltype) {
    pooltype_ = pooltype;
    ShopMgr::get().zhaojiangtype = pooltype;
    startCarousel();
    // All panels are hidden first, so that the one from an earlier opening does not stay beside
    // the new one.
    for (engine::Node* panel : std::initializer_list<engine::Node*>{widgets_->good, widgets_->free,
                                                                    widgets_->paid, widgets_->twenty}) {
        panel->setVisible(false);
    }
    widgets_->notice->setVisible(false);
    const std::optional<pkt::SC_XBBaseInfo>& pools = ShopMgr::get().zhaojiangdata;
    const double diamonds = PlayerData::get().getNewUnBind();
    widgets_->diamond->setString(std::to_string(static_cast<long long>(diamonds)));
    widgets_->diamond->setTextColor(diamonds <= 0 ? kShortTextColour : kWhiteTextColour);
    if (pooltype == PoolType::LiangPin) {
        const std::int64_t tokens = held(kGoodToken);
        widgets_->good->setVisible(true);
        widgets_->token->setVisible(true);
        widgets_->token->setString("招募令" + std::to_string(tokens));
        widgets_->diamond->setVisible(false);
        tokenPrice(widgets_->goodOnePrice, 1, tokens);
        // With 9 tokens held the single price is gold and this one red.
        tokenPrice(widgets_->goodTenPrice, 10, tokens);
        return;
    }
    if (!pools) {
        engine::log::error("recruitment window for pool {} without the pools record", pooltype);
        return;
    }
    if (pooltype == PoolType::Times20) {
        widgets_->twenty->setVisible(true);
        widgets_->token->setVisible(false);
        price(widgets_->twentyPrice, pools->num20, diamonds);
        return;
    }
    // The size test guards the read of xblist[1] below.
    if (pooltype != PoolType::JiPin || pools->xblist.size() < 2) {
        engine::log::error("recruitment window: pool {} is not offered here", pooltype);
        return;
    }
    const pkt::XBBaseInfo& premium = pools->xblist[1];
    const std::int64_t tokens = held(kPremiumToken);
    widgets_->notice->setVisible(true);
    widgets_->notice->setString(shopShared::guaranteeNotice(*pools));
    widgets_->token->setVisible(true);
    widgets_->token->setString("神魔令" + std::to_string(tokens));
    // A countdown of 0 means the next draw is free, so the free panel replaces the paid one and no
    // price is written.
    if (premium.cd == 0) {
        widgets_->free->setVisible(true);
        widgets_->freeText->setString(GlobalFun::getConsStr(110038));
        return;
    }
    widgets_->paid->setVisible(true);
    // Tokens take precedence over diamonds: with 3 tokens only the token button shows, and it
    // makes a single draw; with none, the one and ten buttons appear with their diamond prices.
    widgets_->tokenButton->setVisible(tokens > 0);
    for (engine::Node* node : std::initializer_list<engine::Node*>{widgets_->oneButton, widgets_->tenButton,
                                                                   widgets_->onePrice, widgets_->tenPrice}) {
        node->setVisible(tokens <= 0);
    }
    price(widgets_->onePrice, premium.num1, diamonds);
    price(widgets_->tenPrice, premium.num10, diamonds);
}

// Sends one draw request for the opened pool, or closes the window when the hero storage is full
// or the funds are short. The window stays open after a sent request.
void ZhaoJiangUI::draw(int zjtype) {
    if (!pooltype_) {
        return;
    }
    if (InventoryData::get().HeroStoreFull()) {
        close();
        return;
    }
    const std::optional<pkt::SC_XBBaseInfo>& pools = ShopMgr::get().zhaojiangdata;
    // The good pool can be opened without the pools record, so an empty one is passed then; check
    // reads no price from it for that pool.
    const Check result = check(*pooltype_, zjtype, pools ? *pools : pkt::SC_XBBaseInfo{},
                               PlayerData::get().getNewUnBind(), held(kPremiumToken), held(kTwentyTicket));
    if (result == Check::Short) {
        showUI(eUI::UI_ShopGoldNotEnough,
               ShopGoldNotEnoughUI::Args{.title = std::string(), .moneyType = RewardType::liquan});
        close();
        return;
    }
    sendZhaoJiang(*pooltype_ == PoolType::Times20 ? kMulti : zjtype, *pooltype_);
    // Set only once a request has gone out. The two closing paths above leave the flag alone,
    // because a flag raised without a draw would block the store's recruitment entries.
    StoreUI::setIsZhaoJiang(true);
}
