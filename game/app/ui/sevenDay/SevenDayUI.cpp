#include "app/ui/sevenDay/SevenDayUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/sevenDay/SevenDayChoiseUI.h"
#include "app/ui/sevenDay/SevenDayDataPool.h"
#include "app/ui/sevenDay/SevenDayHelpUI.h"
#include "app/ui/sevenDay/SevenDayMsg.h"
#include "app/ui/sevenDay/SevenDayRewardPreviewUI.h"
#include "app/ui/sevenDay/SevenDayWindowIds.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <any>
#include <cstdio>

HG_REGISTER_WINDOW(SevenDayUI);

namespace {

constexpr int kSevenDayTopBarStyle = 4;
constexpr double kSevenDayRowSpacer = 100;
constexpr std::int64_t kTextOver = 110317;
constexpr std::int64_t kTextShopTab = 8138;
constexpr float kSevenDayIconGap = 10;

const SevenDayDataPool& sevenDayPool() {
    return SevenDayDataPool::get();
}

void drawSevenDayRewards(GameUI& host, engine::ui::ScrollView* strip, engine::Node* iconTemplate,
                         const std::string& source, const std::vector<sevenday::Reward>& rewards) {
    iconTemplate->setVisible(false);
    strip->removeAllChildren();
    strip->setTouchEnabled(false);
    const float width = iconTemplate->getContentSize().width;
    float x = kSevenDayIconGap;
    for (const sevenday::Reward& reward : rewards) {
        engine::Node::Ptr icon = iconTemplate->clone();
        // Renamed, so the template's name keeps finding the template and not a drawn icon.
        icon->setName("Panel_itemShown");
        icon->setVisible(true);
        icon->setPosition({x, 0});
        x += width + kSevenDayIconGap;
        WidgetBinder head(host, *icon, source + " reward icon");
        DialogParts::paintReward({head.need<engine::ui::ImageView>("//Image_iconbg"),
                                  head.need<engine::ui::ImageView>("//Image_icon"),
                                  head.need<engine::ui::ImageView>("//Image_color")},
                                 head.need<engine::ui::Text>("//Label_num"), reward.itemType, reward.id,
                                 static_cast<double>(reward.num), false);
        strip->addChild(icon);
    }
    const float needed = (width + kSevenDayIconGap) * static_cast<float>(rewards.size()) + kSevenDayIconGap;
    strip->setInnerContainerSize(
        {std::max(needed, strip->getContentSize().width), strip->getContentSize().height});
}

}  // namespace

std::string SevenDayUI::countText(std::int64_t count) {
    return count >= 10000 ? std::to_string(count / 10000) + "万" : std::to_string(count);
}

std::string SevenDayUI::countdownText(std::int64_t seconds) {
    return seconds > 0 ? GlobalFun::getFormatDateStr(seconds) : gamedata::getConsStr(kTextOver);
}

std::string SevenDayUI::explainText(const sevenday::OfferPage& offer) {
    std::string text = offer.explain;
    if (const auto at = text.find("%d"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(offer.curNum));
    }
    return text;
}

void SevenDayUI::init(const UIArgs& args) {
    GameUI::init(args);
    week_ = readArgs<Args>(args).firstWeek;
}

void SevenDayUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const auto days = refsOf<engine::ui::Widget, kDayButtons>([&](std::size_t i) -> engine::ui::Widget& {
        return binder.ref<engine::ui::Widget>("//Button_day" + std::to_string(i + 1));
    });
    const auto day = [&](std::size_t i) { return binderFor(days[i], std::string(kLayout) + " day"); };
    const auto tabs = refsOf<engine::ui::CheckBox, kTabs>([&](std::size_t i) -> engine::ui::CheckBox& {
        return binder.ref<engine::ui::CheckBox>("//CheckBox_tab" + std::to_string(i + 1));
    });
    const auto tab = [&](std::size_t i) { return binderFor(tabs[i], std::string(kLayout) + " tab"); };
    WidgetBinder offer =
        binderFor(binder.ref<engine::Node>("//Panel_offerItem"), std::string(kLayout) + " offer");
    w_ = Widgets{
        .days = days,
        .dayReds = refsOf<engine::Node, kDayButtons>(
            [&](std::size_t i) -> engine::Node& { return day(i).ref<engine::Node>("//Image_red"); }),
        .tabs = tabs,
        .tabLabels = refsOf<engine::ui::Text, kTabs>(
            [&](std::size_t i) -> engine::ui::Text& { return tab(i).ref<engine::ui::Text>("//Label_tab"); }),
        .tabReds = refsOf<engine::Node, kTabs>(
            [&](std::size_t i) -> engine::Node& { return tab(i).ref<engine::Node>("//Image_tabRed"); }),
        .topBar = binder.ref<engine::Node>("//ProjectNode_topBar"),
        .title = binder.ref<engine::ui::ImageView>("//Image_title"),
        .decorations = {binder.ref<engine::Node>("//Image_deco1"), binder.ref<engine::Node>("//Image_deco2")},
        .shopButton =
            *DialogParts::onClick(binder, "//Button_shop", [this] { showUI(eUI::UI_SevenDayShopUI); }),
        .hero = binder.ref<engine::Node>("//Panel_hero"),
        .playTime = binder.ref<engine::ui::Text>("//Label_playTime"),
        .rewardTime = binder.ref<engine::ui::Text>("//Label_rewardTime"),
        .listPanel = binder.ref<engine::Node>("//Panel_list"),
        .shopPanel = binder.ref<engine::Node>("//Panel_shopList"),
        .offerPanel = binder.ref<engine::Node>("//Panel_offer"),
        .rowTemplate = binder.ref<engine::Node>("//Panel_model"),
        .shopTemplate = binder.ref<engine::Node>("//Panel_shopModel"),
        .offerBg = offer.ref<engine::ui::ImageView>("//Image_iconbg"),
        .offerIcon = offer.ref<engine::ui::ImageView>("//Image_icon"),
        .offerFrame = offer.ref<engine::ui::ImageView>("//Image_color"),
        .offerCount = offer.ref<engine::ui::Text>("//Label_num"),
        .offerName = binder.ref<engine::ui::Text>("//Label_offerName"),
        .price = binder.ref<engine::ui::Text>("//Label_price"),
        .fullPrice = binder.ref<engine::ui::Text>("//Label_fullPrice"),
        .explain = binder.ref<engine::ui::Text>("//Label_explain"),
        .buy = *DialogParts::onClick(binder, "//Button_buy", [this] { pressBuyOffer(); }),
        .buyLabel = binder.ref<engine::ui::ImageView>("//Image_buyLabel"),
    };
    for (std::size_t i = 0; i < kDayButtons; ++i) {
        UIExtends::setImage(day(i).need<engine::ui::ImageView>("//Image_day"),
                            "sevenday/" + std::to_string(firstDayOfWeek() + static_cast<int>(i)) + ".png",
                            false);
        const int dayNumber = firstDayOfWeek() + static_cast<int>(i);
        w_->days[i]->addClickEventListener([this, dayNumber](engine::ui::Widget*) { touchEvent(dayNumber); });
    }
    for (std::size_t i = 0; i < kTabs; ++i) {
        const int tabNumber = static_cast<int>(i) + 1;
        w_->tabs[i]->addClickEventListener(
            [this, tabNumber](engine::ui::Widget*) { checkBoxEvent(tabNumber); });
    }
    DialogParts::onClick(binder, "//Button_help", [this] {
        showUI(eUI::UI_SevenDayHelpUI, SevenDayHelpUI::Args{.firstWeek = week_});
    });
    w_->playTime->setString(" ");
    w_->rewardTime->setString(" ");
    w_->rowTemplate->setVisible(false);
    w_->shopTemplate->setVisible(false);
    engine::Node* picture = binder.need<engine::Node>("//Image_hero");
    picture->setScale(0.5F);
    picture->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1, 0.52F), engine::ScaleTo::create(1, 0.5F))));

    taskRows_.create(
        *this, *w_->listPanel, w_->rowTemplate->sharedPtr(),
        {.count = [this] { return rows_.size(); },
         .bind =
             [this](WidgetBinder& parts) {
                 auto held = std::make_shared<TaskCell>(TaskCell{
                     .row = parts.root(),
                     .text = parts.ref<engine::ui::Text>("//Label_text"),
                     .strip = parts.ref<engine::ui::ScrollView>("//ScrollView_rewards"),
                     .iconTemplate = parts.ref<engine::Node>("//Panel_item"),
                     .goLabel = parts.ref<engine::ui::ImageView>("//Image_goLabel"),
                     .get = parts.ref<engine::ui::Widget>("//Button_get"),
                     .go = parts.ref<engine::ui::Widget>("//Button_go"),
                     .got = parts.ref<engine::Node>("//Image_got"),
                     .expired = parts.ref<engine::Node>("//Image_expired"),
                 });
                 TaskCell* raw = held.get();
                 held->get->addClickEventListener([this, raw](engine::ui::Widget*) { pressGet(raw->index); });
                 held->go->addClickEventListener([this, raw](engine::ui::Widget*) { pressGo(raw->index); });
                 return held;
             },
         .draw =
             [this](TaskCell& cell, std::size_t index) {
                 cell.index = index;
                 drawRow(cell, index);
             }},
        static_cast<float>(kSevenDayRowSpacer));

    shopCells_ = CellTable<sevendayshop::ShopRow>::of(
        *this, std::string(kLayout) + " shop row", *w_->shopTemplate,
        {.count = [this] { return shopRows_.empty() ? 0 : shopRows_.size() + 1; },
         .bind =
             [this](WidgetBinder& parts) {
                 return sevendayshop::bindRow(parts, [this](std::size_t index) { pressShopBuy(index); });
             },
         .fill =
             [this](sevendayshop::ShopRow& row, std::size_t index) {
                 row->index = index;
                 row->root->setVisible(index < shopRows_.size());
                 if (index < shopRows_.size()) {
                     sevendayshop::drawRow(*this, *row, kLayout, *shopRows_[index],
                                           sevenDayPool().getEndTime2().first == 0);
                 }
             }});
    shopTable_ = GlobalFun::addTableView(w_->shopPanel);
    shopTable_->setDelegate(shopCells_);

    registMember<&SevenDayUI::updateCellInfo>();
    registMember<&SevenDayUI::choiseResult>();
    registMember<&SevenDayUI::updateCell>();
    registEvent(EVT::SEVEN_UPDATETIME, EventHandler([this](const EventArgs&) { updateEndTime(); }), this);
}

void SevenDayUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, kSevenDayTopBarStyle);
    const bool firstWeekOpen = week_ && sevenDayPool().getEndTime().first > 0;
    UIExtends::setImage(w_->title, week_ ? "activity/qirihuodong.png" : "sevenday/banyueqindian.png", false);
    w_->decorations[0]->setVisible(week_);
    w_->decorations[1]->setVisible(week_);
    w_->shopButton->setVisible(firstWeekOpen);
    w_->hero->setVisible(!firstWeekOpen);
    day_ = 0;
    const int today =
        std::clamp(currentDay(), firstDayOfWeek(), firstDayOfWeek() + sevenday::kFirstWeekDays - 1);
    if (dayOpen(today)) {
        touchEvent(today);
    } else {
        // The second week before its first day: nothing to stay on, so its preview leads back out.
        showUI(eUI::UI_SevenDayRewardPreviewUI,
               SevenDayRewardPreviewUI::Args{.day = today, .closeOpener = true});
    }
    checkDayReward();
    updateEndTime();
}

int SevenDayUI::currentDay() const {
    return week_ ? sevenDayPool().firstWeekDay() : sevenDayPool().secondWeekDay();
}

bool SevenDayUI::dayOpen(int day) const {
    const std::int64_t left = week_ ? sevenDayPool().getEndTime().first : sevenDayPool().getEndTime2().first;
    const int last = week_ ? sevenday::kFirstWeekDays : sevenday::kDays;
    return day <= last - static_cast<int>(left / sevenday::kSecondsPerDay);
}

std::optional<int> SevenDayUI::pageOfTab(int tab) const {
    if (week_) {
        return tab;
    }
    if (tab == 3) {
        return std::nullopt;
    }
    return tab == 4 ? 3 : tab;
}

void SevenDayUI::touchEvent(int day) {
    if (!dayOpen(day)) {
        showUI(eUI::UI_SevenDayRewardPreviewUI, SevenDayRewardPreviewUI::Args{.day = day});
        return;
    }
    day_ = day;
    for (std::size_t i = 0; i < kDayButtons; ++i) {
        w_->days[i]->setBright(firstDayOfWeek() + static_cast<int>(i) != day);
    }
    for (std::size_t i = 0; i < kTabs; ++i) {
        const int tab = static_cast<int>(i) + 1;
        std::string label;
        if (!week_ && tab == 3) {
            label = gamedata::getConsStr(kTextShopTab);
        } else if (const auto page = pageOfTab(tab); page && *page == offerPageTab()) {
            if (const auto* offer = sevenDayPool().getOfferInfo(day)) {
                label = offer->name;
            }
        } else if (page) {
            if (const auto* found = sevenDayPool().getPageInfo(day, *page)) {
                label = found->name;
            }
        }
        w_->tabLabels[i]->setString(label);
        // A page the day does not have has no tab to show it.
        w_->tabs[i]->setVisible(!label.empty());
    }
    checkBoxEvent(1);
    checkPageReward();
}

void SevenDayUI::checkBoxEvent(int tab) {
    tab_ = tab;
    for (std::size_t i = 0; i < kTabs; ++i) {
        w_->tabs[i]->setSelected(static_cast<int>(i) + 1 == tab);
    }
    const bool offer = tab == 4;
    const bool shop = shopTabShown();
    w_->offerPanel->setVisible(offer);
    w_->listPanel->setVisible(!offer && !shop);
    w_->shopPanel->setVisible(shop);
    if (offer) {
        updatePurchase();
        return;
    }
    if (shop) {
        shopRows_ = sevenDayPool().getShopList(day_);
        sevendayshop::sortRows(shopRows_);
        shopTable_->reloadData();
        return;
    }
    const auto* page = sevenDayPool().getPageInfo(day_, tab);
    rows_ = page != nullptr ? page->list : std::vector<sevenday::TaskRow>{};
    taskRows_.view()->reloadData();
}

std::string SevenDayUI::rowState(std::size_t index) const {
    if (index >= rows_.size()) {
        return "";
    }
    const sevenday::TaskRow& row = rows_[index];
    if (week_) {
        if (sevenDayPool().getActivityEnd() != 1) {
            return "grey";
        }
        return row.state == EncTabShowType::Jump ? "go" : row.state == EncTabShowType::GetEnc ? "get" : "got";
    }
    const bool today = day_ == currentDay();
    switch (row.state) {
        case EncTabShowType::Jump:
            return today ? "go" : "expired";
        case EncTabShowType::GetEnc:
            return today ? "get" : "expired";
        default:
            return sevenDayPool().getEndTime2().first == 0 ? "expired" : "got";
    }
}

void SevenDayUI::drawRow(TaskCell& cell, std::size_t index) {
    const sevenday::TaskRow& row = rows_[index];
    std::string text = row.string;
    if (row.maxCount > 0) {
        const std::int64_t count = row.state == EncTabShowType::Already ? row.maxCount : row.curCount;
        text += "(" + countText(count) + "/" + countText(row.maxCount) + ")";
    }
    cell.text->setString(text);
    drawSevenDayRewards(*this, cell.strip, cell.iconTemplate, kLayout, row.rewards);
    UIExtends::setImage(cell.goLabel,
                        row.jump == static_cast<std::int64_t>(eUI::UI_CHARGE)
                            ? "text/txt-small-btn/quchongzhi.png"
                            : "text/txt-small-btn/qianwang.png",
                        false);
    engine::ui::Widget* get = cell.get;
    engine::ui::Widget* go = cell.go;
    engine::Node* got = cell.got;
    engine::Node* expired = cell.expired;
    const std::string state = rowState(index);
    get->setVisible(state == "get" || state == "grey");
    get->setEnabled(state == "get");
    get->setBright(state == "get");
    go->setVisible(state == "go");
    got->setVisible(state == "got");
    expired->setVisible(state == "expired");
}

void SevenDayUI::pressGet(std::size_t index) {
    if (rowState(index) != "get") {
        return;
    }
    const sevenday::TaskRow& row = rows_[index];
    if (row.seaoect == 1) {
        choosingRow_ = row.defineId;
        std::vector<ChoiceReward> options;
        for (const sevenday::Reward& reward : row.rewards) {
            options.push_back({static_cast<int>(reward.itemType), static_cast<int>(reward.id), reward.num});
        }
        showUI(eUI::UI_SevenDayChoiseUI);
        EventManager::sendEvent(evt::SEVEN_CHOISEENTER{eUI::UI_SevenDayUI, options});
        return;
    }
    sendSevenDayGetEvent(day_, tab_, row.defineId, 0);
}

namespace {

// A level gate with its own tip; true when the player may go on.
bool sevenDayLevelGate(std::int64_t functionId, std::int64_t tipId) {
    const std::int64_t open = GlobalFun::getOpenLevel(functionId);
    if (PlayerData::get().getLevel() < open) {
        GlobalFun::showTips(tipId, {open});
        return false;
    }
    return true;
}

}  // namespace

bool SevenDayUI::goJump(const sevenday::TaskRow& row) {
    using TransitionManager::gate;
    using TransitionManager::jump_;
    const auto target = static_cast<WindowId>(row.jump);
    switch (target) {
        case eUI::UI_EQUIPMENTSTORE:
            jump_(std::int64_t{kJumpEquipmentStore});
            return true;
        case eUI::UI_WJTianMing:
            jump_(std::int64_t{kJumpHeroStore});
            return true;
        case eUI::UI_TREASUREDEVELOPE:
            jump_(std::int64_t{kJumpTreasureStore});
            return true;
        case eUI::UI_STORY_CHAPTER:
        case eUI::UI_VIP_CHAPTER:
        case eUI::UI_ELITE_CHAPTER: {
            const bool elite = target == eUI::UI_ELITE_CHAPTER;
            const std::int64_t function = elite                           ? kFunctionElite
                                          : target == eUI::UI_VIP_CHAPTER ? kFunctionDaily
                                                                          : kFunctionStory;
            if (sevenDayLevelGate(function, elite ? kTextEliteLevel : kTextDungeonLevel)) {
                showUI(target);
            }
            return true;
        }
        case eUI::UI_MOSHEN:
            if (!gate(kFunctionMoShen)) {
                return false;
            }
            jump_(std::int64_t{kJumpMoShen});
            return true;
        case eUI::UI_ArenaUI:
            if (!sevenDayLevelGate(kFunctionArena, kTextArenaLevel)) {
                return false;
            }
            showUI(target);
            return true;
        case eUI::UI_TREASURECOMPOSE:
            if (!gate(kFunctionTower)) {
                return false;
            }
            showUI(target);
            return true;
        case eUI::UI_SJZDNEW_GODADDRESSUI:
            if (!gate(kFunctionTower)) {
                return false;
            }
            jump_(std::int64_t{kJumpTower});
            return true;
        case eUI::UI_JinDiMainUI:
            if (!gate(kFunctionTrainingLand)) {
                return false;
            }
            jump_(std::int64_t{kJumpTrainingLand});
            return true;
        case eUI::UI_SHENJINAG:
            if (row.param == PrivateShopType::Normal) {
                jump_(std::int64_t{kJumpPrivateShop});
            } else if (row.param == PrivateShopType::JueXing) {
                jump_(std::int64_t{kJumpAwakeningShop});
            }
            return true;
        case eUI::UI_SHOPSCORE:
            GlobalFun::OpenShopScore(static_cast<int>(row.param));
            return true;
        default:
            showUI(target);
            return true;
    }
}

void SevenDayUI::pressGo(std::size_t index) {
    if (rowState(index) != "go" || rows_[index].jump == 0) {
        return;
    }
    const auto target = static_cast<WindowId>(rows_[index].jump);
    if (!goJump(rows_[index])) {
        return;
    }
    if (GameScene* scene = getScene()) {
        scene->closeHigherUI(target);
    }
}

bool SevenDayUI::offerBuyEnabled() const {
    const auto* offer = sevenDayPool().getOfferInfo(day_);
    if (offer == nullptr) {
        return false;
    }
    if (week_ && (sevenDayPool().getEndTime().first == 0 || sevenDayPool().getActivityEnd() == 0)) {
        return false;
    }
    if (!week_ && sevenDayPool().getEndTime2().first == 0) {
        return false;
    }
    return offer->state == EncTabShowType::GetEnc;
}

void SevenDayUI::updatePurchase() {
    const auto* offer = sevenDayPool().getOfferInfo(day_);
    w_->offerPanel->setVisible(offer != nullptr && tab_ == 4);
    if (offer == nullptr) {
        return;
    }
    DialogParts::paintReward({w_->offerBg, w_->offerIcon, w_->offerFrame}, w_->offerCount, offer->itemType,
                             offer->id, static_cast<double>(offer->num), false);
    const DialogParts::ItemLook look = DialogParts::lookOf(offer->itemType, offer->id);
    DialogParts::paintName(w_->offerName, look.name, look.color);
    w_->price->setString(std::to_string(offer->curPirce));
    w_->fullPrice->setString(std::to_string(offer->pirce));
    w_->explain->setString(explainText(*offer));
    const bool enabled = offerBuyEnabled();
    w_->buy->setEnabled(enabled);
    w_->buy->setBright(enabled);
    const bool bought =
        offer->state == EncTabShowType::Already && enabled == false &&
        !(week_ && (sevenDayPool().getEndTime().first == 0 || sevenDayPool().getActivityEnd() == 0)) &&
        !(!week_ && sevenDayPool().getEndTime2().first == 0);
    UIExtends::setImage(w_->buyLabel, bought ? "sevenday/btn_yigoumai.png" : "sevenday/btn_goumai.png",
                        false);
}

void SevenDayUI::pressBuyOffer() {
    const auto* offer = sevenDayPool().getOfferInfo(day_);
    if (offer == nullptr || !offerBuyEnabled()) {
        return;
    }
    if (PlayerData::get().getUnbind() < static_cast<double>(offer->curPirce)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    sendSevenDayGetEvent(day_, offerPageTab(), offer->defineId, 0);
}

void SevenDayUI::pressShopBuy(std::size_t index) {
    if (index < shopRows_.size()) {
        buyer_.press(*shopRows_[index], std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()));
    }
}

PurchaseQuote SevenDayUI::calPrice(std::int64_t count, const PurchaseExtras&) {
    return buyer_.calPrice(count);
}

void SevenDayUI::purchase(std::int64_t count, const PurchaseExtras&) {
    buyer_.purchase(count);
}

std::string SevenDayUI::playTimeText() const {
    return w_->playTime->getString();
}

void SevenDayUI::updateEndTime() {
    const auto [play, reward] = week_ ? sevenDayPool().getEndTime() : sevenDayPool().getEndTime2();
    w_->playTime->setString(countdownText(play));
    w_->rewardTime->setString(countdownText(reward));
}

bool SevenDayUI::dayMarked(int day) const {
    const int index = day - firstDayOfWeek();
    return index >= 0 && index < static_cast<int>(kDayButtons) &&
           w_->dayReds[static_cast<std::size_t>(index)]->isVisible();
}

bool SevenDayUI::tabMarked(int tab) const {
    return tab >= 1 && tab <= static_cast<int>(kTabs) &&
           w_->tabReds[static_cast<std::size_t>(tab) - 1]->isVisible();
}

void SevenDayUI::checkDayReward() {
    bool any = false;
    for (std::size_t i = 0; i < kDayButtons; ++i) {
        const int day = firstDayOfWeek() + static_cast<int>(i);
        const bool claimable = sevenDayPool().dayClaimable(day);
        any = any || claimable;
        w_->dayReds[i]->setVisible(claimable && (week_ || day >= currentDay()));
    }
    RedPoint::sendRedPoint(any, RedPoint::key(eUI::UI_SevenDayUI, week_ ? RedPoint::kSevenDayFirstWeek
                                                                        : RedPoint::kSevenDaySecondWeek));
}

void SevenDayUI::checkPageReward() {
    const bool past = !week_ && day_ < currentDay();
    for (std::size_t i = 0; i < kTabs; ++i) {
        const int tab = static_cast<int>(i) + 1;
        bool marked = false;
        if (tab == 4) {
            const auto* offer = sevenDayPool().getOfferInfo(day_);
            marked = offer != nullptr && offer->state == EncTabShowType::GetEnc;
        } else if (const auto page = pageOfTab(tab)) {
            if (const auto* found = sevenDayPool().getPageInfo(day_, *page)) {
                marked = std::any_of(
                    found->list.begin(), found->list.end(),
                    [](const sevenday::TaskRow& row) { return row.state == EncTabShowType::GetEnc; });
            }
        }
        w_->tabReds[i]->setVisible(marked && !past);
    }
}

void SevenDayUI::redrawRows() {
    const auto* page = sevenDayPool().getPageInfo(day_, tab_);
    rows_ = page != nullptr ? page->list : std::vector<sevenday::TaskRow>{};
    const engine::Vec2 offset = taskRows_.view()->getContentOffset();
    taskRows_.view()->reloadData();
    taskRows_.view()->setContentOffset(offset);
}

void SevenDayUI::updateCellInfo(const evt::SEVEN_UPDATEINFO& update) {
    const auto page = pageOfTab(tab_);
    if (update.day != day_ || !page || update.tabno != *page) {
        return;
    }
    std::vector<RewardEntry> rewards;
    if (*page == offerPageTab()) {
        const auto* offer = sevenDayPool().getOfferInfo(day_);
        if (offer == nullptr || offer->defineId != update.defineid) {
            return;
        }
        updatePurchase();
        rewards.push_back(CommonAwardTips::make(static_cast<int>(offer->itemType),
                                                static_cast<int>(offer->id), offer->num));
    } else {
        const auto* row = sevenDayPool().getItemInfo(day_, *page, update.defineid);
        if (row == nullptr) {
            return;
        }
        redrawRows();
        if (row->seaoect == 1) {
            if (chosen_ >= 1 && chosen_ <= static_cast<int>(row->rewards.size())) {
                const sevenday::Reward& reward = row->rewards[static_cast<std::size_t>(chosen_) - 1];
                rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.itemType),
                                                        static_cast<int>(reward.id), reward.num));
            }
            chosen_ = 0;
        } else {
            for (const sevenday::Reward& reward : row->rewards) {
                rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.itemType),
                                                        static_cast<int>(reward.id), reward.num));
            }
        }
    }
    if (update.showReward && !rewards.empty()) {
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    }
    checkDayReward();
    checkPageReward();
}

void SevenDayUI::choiseResult(const evt::SEVEN_CHOISERESULT& result) {
    const WindowId* key = std::get_if<WindowId>(&result.key);
    if (key == nullptr || *key != eUI::UI_SevenDayUI) {
        return;
    }
    if (day_ > sevenday::kFirstWeekDays && tab_ == 3) {
        buyer_.choiseResult(result.chosen, std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()));
        return;
    }
    if (!choosingRow_) {
        return;
    }
    chosen_ = result.chosen;
    sendSevenDayGetEvent(day_, tab_, *choosingRow_, chosen_);
}

void SevenDayUI::updateCell(const evt::SEVEN_SHOPUPDATECELL& update) {
    const auto rewards = buyer_.updateCell(update.reply);
    if (!rewards) {
        return;
    }
    if (shopTabShown()) {
        sevendayshop::sortRows(shopRows_);
        for (sevendayshop::ShopRow* row : CellTable<sevendayshop::ShopRow>::shown(*shopTable_)) {
            if ((*row)->index < shopRows_.size()) {
                sevendayshop::drawRow(*this, **row, kLayout, *shopRows_[(*row)->index],
                                      sevenDayPool().getEndTime2().first == 0);
            }
        }
    }
    if (!rewards->empty()) {
        showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = *rewards});
    }
}
