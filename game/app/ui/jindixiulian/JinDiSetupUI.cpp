/*
 * Leads the player from an idle land through picking a hero to paying for and starting a training.
 * The windows pass their choices through JinDiData: the opened land is read from it, the picker
 * stores the chosen uuid there, and the set-up window reads that uuid when it is shown. The style
 * window hands its result back through a callback instead. Starting runs in stages: the set-up
 * window checks the price, asks in a message box, sends the request on confirmation, and plays the
 * departure when the animation event arrives, after which the state window opens. The idle land
 * window closes itself on an event sent by the set-up window.
 */
#include "app/ui/jindixiulian/JinDiSetupUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/jindixiulian/JinDiCells.h"
#include "app/ui/jindixiulian/JinDiData.h"
#include "app/ui/jindixiulian/JinDiEvents.h"
#include "app/ui/jindixiulian/JinDiRewardUI.h"
#include "app/ui/jindixiulian/JinDiTables.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"

#include "config/Config.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

HG_REGISTER_WINDOW(JinDiXunLuoUI);
HG_REGISTER_WINDOW(selectKnightUI);
HG_REGISTER_WINDOW(JinDiXunLuoSelMainUI);
HG_REGISTER_WINDOW(JinDiXunLuoStyleUI);

namespace {

constexpr std::int64_t kSetupGold = 7;
constexpr const char* kDepartureLine = "英雄，你放心去突破吧，禁地的事就交给我好了";

engine::ui::Text::Ptr setupText(const std::string& text, int size, engine::Color4B colour) {
    auto label = engine::ui::Text::create();
    label->setString(text);
    label->setFontSize(static_cast<float>(size));
    label->setTextColor(colour);
    return label;
}

// A hero's shown quality: the icon colour of its growth, a step higher when golden.
std::int64_t heroQuality(const bag::HeroRecord& hero) {
    // A hero whose growth colour is 5 is shown as 5, or as 6 when golden. The result picks both
    // frame images and name colours, so it has to stay within what those lookups accept.
    const std::int64_t colour =
        GlobalFun::getPartnerIconName(hero.data.defineid, hero.data.fslevel, hero.data.tplevel).color;
    return colour + (hero.data.jinjiang == 1 ? 1 : 0);
}

std::string heroName(const bag::HeroRecord& hero) {
    return hero.row != nullptr ? GlobalFun::getNameByTpLevel(hero.row->name, hero.data.tplevel)
                               : std::string();
}

}  // namespace

// --- Idle land ---

void JinDiXunLuoUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.need<engine::ui::ImageView>("//Image_city_name_3")
        ->loadTexture(JinDiData::getOpenedLandNamePath());
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .content = binder.ref<engine::ui::ListView>("//Panel_content"),
    };
    auto* add =
        binder.onClick<engine::ui::Button>("//Button_add", [this] { showUI(eUI::UI_SelXunLuoKnightUI); });
    GlobalFun::BlinkAni(add);
    binder.onClick<engine::ui::Button>("//Button_back", [this] { close(); });
    // startTraining in the set-up window sends this event once it has put up its confirmation box,
    // so the idle land window does not remain underneath.
    registEvent(EVT::CLOSE_JINDI_ADD_HERO_LAYER, EventHandler([this](const EventArgs&) { close(); }), this);
    fill();
}

void JinDiXunLuoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 5);
}

// Fills the list from top to bottom as three titled sections: hero rewards, item rewards and the
// land's story. When the land has no row the titles remain, with empty strips and an empty text
// below them.
void JinDiXunLuoUI::fill() {
    const JdxlRow* row = JinDiTables::landRow(JinDiData::getOpenedLandID());
    const engine::Color4B white{255, 255, 255, 255};
    // Builds one horizontal strip, with cells placed 110 apart from x = 0. The strip is 560 wide,
    // so five cells take up 550 of it and a sixth would start at 550. A non-empty face path
    // replaces the icon that fillCell has set.
    const auto strip = [](const std::vector<std::pair<gamedata::RewardRecord, std::string>>& entries,
                          JinDiXunLuoUI& window, const engine::Node::Ptr& cellTemplate) {
        auto line = engine::ui::Layout::create();
        line->setContentSize({560, 130});
        float x = 0;
        for (const auto& [reward, face] : entries) {
            engine::Node::Ptr cell = cellTemplate->clone();
            JinDiCells::fillCell(window, *cell, reward, false);
            const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.enctype, reward.id);
            // This has to come after fillCell, which would otherwise put its own icon over the
            // face.
            if (!face.empty()) {
                WidgetBinder binder(window, *cell, JinDiCells::kCellNode);
                auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
                icon->loadTexture(face);
                icon->setContentSize({80, 80});
            }
            auto name = setupText(info.name, 20, JinDiCells::qualityColour(info.color));
            name->setPosition(50, -15);
            cell->addChild(name);
            cell->setPosition(x, 30);
            x += 110;
            line->addChild(cell);
        }
        return line;
    };
    const engine::Node::Ptr cell =
        JinDiCells::cloneTemplate(*this, JinDiCells::kCellLayout, JinDiCells::kCellNode);
    std::vector<std::pair<gamedata::RewardRecord, std::string>> heroes;
    std::vector<std::pair<gamedata::RewardRecord, std::string>> items;
    if (row != nullptr) {
        for (const JdxlPatrolEntry& hero : row->patrolList) {
            // A hero without a base row gets an empty face path, which makes the strip keep the
            // cell's ordinary icon.
            const auto* base = gamedata::loader().table<gamedata::PartnerBaseRow>().find(hero.id);
            heroes.push_back(
                {{hero.patroltype, hero.id, hero.num},
                 base != nullptr ? "knight/" + std::to_string(base->faceID) + ".png" : std::string()});
        }
        for (const JdxlRewardEntry& item : row->rewardlist) {
            items.push_back({{item.rewardtype, item.id, item.num}, std::string()});
        }
    }
    // The items are appended below, so without clearing first a second fill would double the list.
    widgets_->content->removeAllItems();
    widgets_->content->pushBackCustomItem(setupText("英雄精华(寻宝有几率获得)", 22, white));
    widgets_->content->pushBackCustomItem(strip(heroes, *this, cell));
    widgets_->content->pushBackCustomItem(setupText("宝物传闻(寻宝有几率获得)", 22, white));
    widgets_->content->pushBackCustomItem(strip(items, *this, cell));
    widgets_->content->pushBackCustomItem(setupText("宝地秘闻", 22, white));
    widgets_->content->pushBackCustomItem(
        setupText(row != nullptr ? gamedata::getConsStr(row->info) : std::string(), 20, white));
}

// --- Hero picker ---

void selectKnightUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void selectKnightUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//Panel_list"),
    };
    binder.onClick<engine::ui::Button>("//Button_back", [this] { close(); });
    // The cell is loaded once here and kept; onShow clones it for each listed hero, so build must
    // have run before the first show.
    cell_ = JinDiCells::cloneTemplate(*this, kCellLayout, "Panel_17");
}

void selectKnightUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The list is rebuilt on each show because the heroes on offer depend on who is training and
    // who is picked at that moment. The uuid list is cleared along with the cells so that the two
    // keep the same order and length.
    widgets_->list->removeAllItems();
    listed_.clear();
    for (const bag::HeroPtr& hero : JinDiRules::pickerHeroes()) {
        // The uuid is copied because the button's handler keeps it long after the loop's hero
        // reference is gone.
        const std::string uuid = hero->data.uuid;
        listed_.push_back(uuid);
        engine::Node::Ptr cell = cell_->clone();
        WidgetBinder binder(*this, *cell, "Panel_17");
        const bool gold = hero->data.jinjiang == 1;
        // Golden heroes have a face of their own in the row; for others the face depends on the
        // definition and both growth levels.
        const std::int64_t face =
            gold ? hero->row->goldfaceID
                 : GlobalFun::getTuPoFaceModel(hero->data.defineid, hero->data.tplevel, hero->data.fslevel)
                       .face;
        auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
        icon->loadTexture("knight/" + std::to_string(face) + ".png");
        icon->setContentSize({90, 90});
        const std::int64_t quality = heroQuality(*hero);
        binder.need<engine::ui::ImageView>("//Image_frame")
            ->loadTexture(JinDiCells::qualityImage(GlobaVar::hero_color, quality));
        auto* name = binder.need<engine::ui::Text>("//Label_name");
        name->setString(heroName(*hero));
        name->setTextColor(JinDiCells::qualityColour(quality));
        // A hero with no fragment item shows a count of 0.
        std::int64_t fragments = 0;
        if (const auto fragment = GlobalFun::getFragIDWithTargetID(hero->data.defineid)) {
            fragments = InventoryData::get().GetItemCount(RewardType::commodity, *fragment);
        }
        binder.need<engine::ui::Text>("//Label_content_attr1_desc")
            ->setString(gamedata::getConsStr(kFragmentsText, {fragments}));
        binder.need<engine::Node>("//Image_patrolling")->setVisible(false);
        auto* get = binder.onClick<engine::ui::Button>("//Button_get", [this, uuid] { pick(uuid); });
        get->setName("Button_get_" + uuid);
        widgets_->list->pushBackCustomItem(cell);
    }
}

// The uuid is stored before anything opens, since the set-up window reads it back from JinDiData
// in onShow. An opener that passed a callback gets the uuid through it; without one the set-up
// window is opened.
void selectKnightUI::pick(const std::string& uuid) {
    JinDiData::setSelectKnightUid(uuid);
    // Copied before closing, so the call below does not depend on the window's arguments once the
    // window is closed.
    const auto onPick = args_.onPick;
    close();
    if (onPick) {
        onPick(uuid);
    } else {
        showUI(eUI::UI_XunLuoSelMainUI);
    }
}

// --- Set-up ---

void JinDiXunLuoSelMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .cityName = binder.ref<engine::ui::ImageView>("//Image_city_name_3"),
        .picture = binder.ref<engine::ui::ImageView>("//Panel_switch_head"),
        .namePlate = binder.ref<engine::Node>("//Image_role_name_bg"),
        .roleName = binder.ref<engine::ui::Text>("//Label_role_name"),
        .bubble = binder.ref<engine::Node>("//Image_dialog"),
        .bubbleText = binder.ref<engine::ui::Text>("//Label_dialog"),
        .heroText = binder.ref<engine::ui::Text>("//Label_knight_desc"),
        .times = refsOf<engine::ui::CheckBox, 3>([&](std::size_t i) -> engine::ui::CheckBox& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_select" + std::to_string(i + 1));
        }),
        .styleText = binder.ref<engine::ui::Text>("//Label_select_patrol_desc"),
        .price = binder.ref<engine::ui::Text>("//Label_price"),
        .priceIcon = binder.ref<engine::ui::ImageView>("//Image_price_type"),
        .appear = binder.ref<engine::Node>("//appearAni"),
        .speed = binder.ref<engine::Node>("//ArmatureNode_1"),
    };
    w_->picture->setTouchEnabled(true);
    DialogParts::onClick(w_->picture, [this] { showUI(eUI::UI_SelXunLuoKnightUI); });
    // Box i stands for time type i + 1, the same numbering that the hours table and the price use.
    // The type is captured by value, as the handler runs long after the loop.
    for (std::size_t i = 0; i < w_->times.size(); ++i) {
        const auto timeType = static_cast<std::uint8_t>(i + 1);
        w_->times[i]->setTouchEnabled(true);
        w_->times[i]->addEventListener(
            [this, timeType](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { chooseTime(timeType); });
    }
    // Shared by the picture and the button, so both open the same choice. The chosen style comes
    // back into chooseStyle, which also redraws the price.
    const auto openStyles = [this] {
        showUI(eUI::UI_XunLuoStyleUI,
               JinDiXunLuoStyleUI::Args{.mode = JinDiRules::StyleEnum::XL_TYPE,
                                        .onChoose = [this](std::uint8_t style) { chooseStyle(style); }});
    };
    auto* image = binder.need<engine::ui::ImageView>("//Image_50");
    auto* button = binder.onClick<engine::ui::Button>("//Button_select_patrol", openStyles);
    DialogParts::onClick(image, openStyles);
    // In store review the style stays normal.
    image->setTouchEnabled(!Config::get().IOSTISHEN);
    button->setTouchEnabled(!Config::get().IOSTISHEN);
    binder.onClick<engine::ui::Button>("//Button_patrol", [this] { startTraining(); });
    binder.onClick<engine::ui::Button>("//Button_preview", [this] { preview(); });
    binder.onClick<engine::ui::Button>("//Button_back", [this] { hide(); });
    // Both effect nodes start hidden; departure reveals the speed effect, and the entrance is
    // given the other one.
    w_->appear->setVisible(false);
    w_->speed->setVisible(false);
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_knight")->setScale(0.8F);
        // The text is moved to match the smaller figure panel: a y of 200 becomes 200 × 0.8 + 20 =
        // 180.
        w_->heroText->setPositionY(w_->heroText->getPosition().y * 0.8F + 20);
    }
    // The resting place is taken here, before any action has moved the picture. departure slides
    // the picture off screen, so reading the position later could give the entrance a wrong
    // target.
    picturePlace_ = w_->picture->getPosition();
    registEvent(EVT::START_XIU_LIAN_ANIMATION, EventHandler([this](const EventArgs&) { departure(); }), this);
}

void JinDiXunLuoSelMainUI::teardown() {
    GlobalFun::removeArmatureData("uieffect/effect_wjappear/effect_wjappear");
    GlobalFun::removeArmatureData("uieffect/effect_wjappear/effect_jindi_sudu");
}

// Takes over the hero picked last and returns the choices to style 1 and time type 1. Without a
// stored uuid the hero held so far is kept. Without a hero row the picture, name and description
// are left as they were.
void JinDiXunLuoSelMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 5);
    if (const auto uuid = JinDiData::getSelectKnightUid()) {
        hero_ = InventoryData::get().GetHeroDataWithUUID(*uuid);
    }
    w_->cityName->loadTexture(JinDiData::getOpenedLandNamePath());
    if (hero_ && hero_->row != nullptr) {
        const std::int64_t model =
            hero_->data.jinjiang == 1
                ? hero_->row->goldmodelID
                : GlobalFun::getTuPoFaceModel(hero_->data.defineid, hero_->data.tplevel, hero_->data.fslevel)
                      .model;
        GlobalFun::setHeroModle(w_->picture, model);
        const std::int64_t quality = heroQuality(*hero_);
        w_->roleName->setString(heroName(*hero_));
        // Only the text colour is capped: a quality of 8 is drawn in the colour of 7.
        w_->roleName->setTextColor(JinDiCells::qualityColour(std::min<std::int64_t>(quality, kSetupGold)));
        w_->heroText->setString(gamedata::getConsStr(kHeroText, {heroName(*hero_), heroName(*hero_)}));
    }
    w_->bubbleText->setString(gamedata::getConsStr(kBubbleText));
    // Must be reset before chooseTime, which draws the price from the current style. After an
    // earlier choice of style 3 the first draw would otherwise use that style's coupon price.
    style_ = 1;
    chooseTime(1);
    chooseStyle(1);
    entrance();
}

void JinDiXunLuoSelMainUI::chooseTime(std::uint8_t timeType) {
    timeType_ = timeType;
    // All boxes are set, not just the tapped one, so exactly one ends up selected for time types 1
    // to 3, even when the player taps the box that is already selected.
    for (std::size_t i = 0; i < w_->times.size(); ++i) {
        w_->times[i]->setSelected(i + 1 == timeType);
    }
    drawPrice();
}

void JinDiXunLuoSelMainUI::chooseStyle(std::uint8_t style) {
    // A style outside 1 to 3 is ignored and leaves the former style, text and price in place.
    if (!JinDiRules::validStyle(style)) {
        return;
    }
    style_ = style;
    // The style texts have consecutive ids, so style 1 reads 110273 and style 3 reads 110275.
    // Changing the style numbers would shift the texts as well.
    w_->styleText->setString(gamedata::getConsStr(110272 + style));
    drawPrice();
}

// A price holds an amount in one currency and zero in the other, so the number and the icon must
// be chosen by the same test. Both time and style changes end here.
void JinDiXunLuoSelMainUI::drawPrice() {
    const JinDiRules::Price cost = price();
    const bool energy = style_ < JinDiRules::ZHONG_JI;
    w_->price->setString(std::to_string(energy ? cost.energy : cost.coupons));
    w_->priceIcon->loadTexture(energy ? kEnergyIcon : kCouponIcon);
}

// Checks the VIP level first, then the balance in the currency of the chosen style, and finally
// asks for confirmation. Nothing is requested or spent here; that waits for confirmStart. When
// energy or coupons are short, the matching shop window opens and the early return skips the event
// at the end, which keeps the idle land window open.
void JinDiXunLuoSelMainUI::startTraining() {
    PlayerData& player = PlayerData::get();
    const JinDiRules::Price cost = price();
    const std::int64_t hours = JinDiRules::hoursOf(timeType_);
    // Style 3 needs VIP 6 and style 2 needs VIP 3, while style 1 has a minimum of 0.
    if (player.getVipLevel() < JinDiRules::styleConfig(style_).vip) {
        JinDiData::showTip("VIP等级不够");
    } else if (style_ < JinDiRules::ZHONG_JI) {
        if (player.getJingLi() < cost.energy) {
            showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = JinDiRules::kEnergyItem});
            return;
        }
        showUI(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{.text = gamedata::getConsStr(kEnergyBox, {cost.energy, hours}),
                                         .kind = 2,
                                         .confirm = [this] { confirmStart(); }});
    } else {
        // The balance is compared as a double, so the cost is converted to it and not the other
        // way round, which would drop a fractional part. A balance equal to the cost is enough.
        if (player.getUnbind() < static_cast<double>(cost.coupons)) {
            showUI(eUI::UI_ShopGoldNotEnough, ShopGoldNotEnoughUI::Args{});
            return;
        }
        showUI(eUI::UI_CommonNewMessage,
               CommonNewMessageBox::Args{.text = gamedata::getConsStr(kCouponBox, {cost.coupons, hours}),
                                         .kind = 2,
                                         .confirm = [this] { confirmStart(); }});
    }
    EventManager::sendEvent(EVT::CLOSE_JINDI_ADD_HERO_LAYER);
}

void JinDiXunLuoSelMainUI::confirmStart() {
    // One start per window, however many boxes were confirmed.
    if (started_ || !hero_) {
        return;
    }
    // Set before the request goes out, so a second confirmed box finds it already true and
    // returns. onShow does not clear it.
    started_ = true;
    JinDiData::startXiuLian(JinDiData::getOpenedLandID(), style_, timeType_, hero_->data.uuid);
    JinDiData::setIsStarting(true);
}

// Lists what the training may bring: the hero's fragment if there is one, then the land's items,
// then its heroes. The records carry a number of 0 because no amounts are earned yet, and the mode
// none makes the reward window's OK button merely close it.
void JinDiXunLuoSelMainUI::preview() {
    std::vector<gamedata::RewardRecord> rewards;
    if (hero_) {
        if (const auto fragment = GlobalFun::getFragIDWithTargetID(hero_->data.defineid)) {
            rewards.push_back({RewardType::commodity, *fragment, 0});
        }
    }
    if (const JdxlRow* row = JinDiTables::landRow(JinDiData::getOpenedLandID())) {
        for (const JdxlRewardEntry& item : row->rewardlist) {
            rewards.push_back({item.rewardtype, item.id, 0});
        }
        for (const JdxlPatrolEntry& hero : row->patrolList) {
            rewards.push_back({hero.patroltype, hero.id, 0});
        }
    }
    showUI(eUI::UI_XunLuoRewardUI, JinDiXunLuoRewardUI::Args{.rewards = std::move(rewards),
                                                             .mode = JinDiXunLuoRewardUI::CollectType::none});
}

void JinDiXunLuoSelMainUI::entrance() {
    JinDiCells::playFigureEntrance(w_->picture, picturePlace_, w_->bubble, w_->namePlate, w_->appear);
}

void JinDiXunLuoSelMainUI::departure() {
    // Stops whatever is still animating the bubble, so that no older scaling competes with the
    // sequence below.
    w_->bubble->stopAllActions();
    w_->bubble->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.2), engine::ScaleTo::create(0.1, 0.01F),
        engine::CallFunc::create([this] { w_->bubbleText->setString(kDepartureLine); }),
        engine::ScaleTo::create(0.1, 1.0F)));
    // The timeline runs on the window: the picture's own actions are stopped on the way.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.8), engine::CallFunc::create([this] {
            w_->bubble->setVisible(false);
            w_->namePlate->setVisible(false);
            w_->picture->stopAllActions();
            const float width = w_->picture->getContentSize().width;
            // The target lies a full width plus 100 to the left of the origin: a picture 300 wide
            // moves to x = -400 while it fades, with its y unchanged.
            w_->picture->runAction(engine::Spawn::create(
                engine::MoveTo::create(0.2, {-width - 100, w_->picture->getPosition().y}),
                engine::FadeOut::create(0.2)));
            w_->speed->setVisible(true);
            // The effect ends half its width left of the origin, so one 600 wide stops at x =
            // -300.
            w_->speed->runAction(engine::MoveTo::create(
                0.3, {-w_->speed->getContentSize().width / 2, w_->speed->getPosition().y}));
        }),
        engine::DelayTime::create(0.5), engine::CallFunc::create([this] {
            // Reached 0.5 s after the slide began, which outlasts both the 0.2 s slide and the 0.3
            // s effect. Shortening that delay below 0.3 s would cut the effect off.
            close();
            showUI(eUI::UI_XunLuoStateUI);
        })));
}

// --- Style or time choice ---

void JinDiXunLuoStyleUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

// One layout serves both modes: the first panel offers styles, the second offers times. The mode
// decides which is visible and which one gets its buttons bound.
void JinDiXunLuoStyleUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const bool styles = args_.mode == JinDiRules::StyleEnum::XL_TYPE;
    binder.need<engine::Node>("//Panel_1")->setVisible(styles);
    binder.need<engine::Node>("//Panel_2")->setVisible(!styles);
    const std::int64_t vip = PlayerData::get().getVipLevel();
    // The hints belong to the style mode alone and appear while the level is too low: at VIP 4 the
    // one for style 2 is hidden and the one for style 3 is shown.
    binder.need<engine::Node>("//Text_tips2")->setVisible(styles && vip < JinDiRules::styleConfig(2).vip);
    binder.need<engine::Node>("//Text_tips3")->setVisible(styles && vip < JinDiRules::styleConfig(3).vip);
    const std::string panel = styles ? "//Panel_1" : "//Panel_2";
    // Searching from the chosen panel keeps the button paths from matching anything in the hidden
    // one. substr(2) drops the leading slashes, turning "//Panel_1" into the plain node name the
    // binder takes as its root.
    WidgetBinder choices(*this, *binder.need<engine::Node>(panel), panel.substr(2));
    // The button number is itself the value handed on, as a style or as a time type, and both run
    // from 1 to 3.
    for (std::uint8_t n = 1; n <= 3; ++n) {
        choices.onClick<engine::ui::Button>("//Button_patrol" + std::to_string(n), [this, n] { choose(n); });
    }
    binder.onClick<engine::ui::Button>("//Button_close", [this] { close(); });
}

// The VIP level is tested in style mode only, since times have no such limit. A refused style
// opens the shop prompt and leaves this window open without calling back, so the opener keeps its
// earlier choice.
void JinDiXunLuoStyleUI::choose(std::uint8_t value) {
    if (args_.mode == JinDiRules::StyleEnum::XL_TYPE &&
        PlayerData::get().getVipLevel() < JinDiRules::styleConfig(value).vip) {
        showUI(eUI::UI_ShopGoldNotEnough, ShopGoldNotEnoughUI::Args{.title = "您的VIP等级不足，是否提升 "});
        return;
    }
    // Taken out before closing, as in the hero picker, and called afterwards so that the opener
    // reacts once this window has been told to close. An opener that set no callback just sees the
    // window close.
    const auto onChoose = args_.onChoose;
    close();
    if (onChoose) {
        onChoose(value);
    }
}
