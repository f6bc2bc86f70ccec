/*
 * Shows the guild boss window and its damage ranking, both drawn from replies that are held
 * outside the windows. The main reply event redraws the boss through updateBossUI, while
 * legionBossStateChange sets the fight button from the time state and closes the window when no
 * boss is on. Taps send requests for a fight, extra attempts or the ranking; the first two are
 * checked against the state and the remaining counts beforehand. The ranking window looks up the
 * player's own place in init, fills both of its lists in build and afterwards only switches
 * between them.
 */
#include "app/ui/legion/LegionBossWindows.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBoss.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"

#include <algorithm>
#include <initializer_list>

HG_REGISTER_WINDOW(LegionBossMainUI);
HG_REGISTER_WINDOW(LegionBossRankUI);

namespace {

constexpr int kBossTopBarStyle = 4;
constexpr std::int64_t kBossHelpRow = 63;

// Reads a config number leniently: a missing key or a value that is not a number gives 0, so one
// incomplete row does not stop a window from being built.
std::int64_t bossNumber(const gamedata::Json& row, const char* key) {
    const auto found = row.find(key);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// Closes a window only if the current scene holds it, so callers may pass ids of windows that were
// never opened.
void bossClose(WindowId id) {
    if (GameScene* scene = GameScene::current(); scene != nullptr && scene->getUI(id) != nullptr) {
        scene->closeUI(id);
    }
}

// A name colour of `COLOR_ARRAY`, 1 to 8; others are clamped into it.
engine::Color4B bossNameColour(std::int64_t colour) {
    // The colour is clamped while still 64 bits wide, then shifted to a zero-based index: 3 reads
    // entry 2, 0 reads entry 0 and 12 reads entry 7.
    const auto& rgb =
        GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(std::clamp<std::int64_t>(colour, 1, 8) - 1)];
    return engine::Color4B{rgb.r, rgb.g, rgb.b, 255};
}

}  // namespace

// --- Boss window ---

void LegionBossMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::LEGIONBOSS_MAIN, EventHandler([this](const EventArgs&) {
                    // Must be set before the redraw: updateBossUI can lead to heldDataIsFresh,
                    // which accepts a no-boss answer only once a reply has reached this window.
                    replied_ = true;
                    updateBossUI();
                }),
                this);
    registEvent(EVT::LEGIONBOSS_STATECHANGE,
                EventHandler([this](const EventArgs&) { legionBossStateChange(); }), this);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void LegionBossMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .bossPanel = binder.ref<engine::Node>("//Panel_boss"),
        .endMark = binder.ref<engine::Node>("//Image_end"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .times = binder.ref<engine::ui::Text>("//Label_times"),
        .animHolder = binder.ref<engine::Node>("//Node_anim"),
        .topBarNode = binder.ref<engine::Node>("//Panel_topBar"),
        .fight = binder.onClickRef("//Button_fight", [this] { onClickFight(); }),
    };
    // Both stay hidden until updateBossUI finds a boss to show, so the layout's placeholder
    // content is not seen while the reply is on its way.
    widgets_->bossPanel->setVisible(false);
    widgets_->endMark->setVisible(false);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kBossHelpRow); });
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_rank", [] { sendLegionBossSort(); });
    // The end-of-day check sits here and not in tryBuyFightTimes, so any other caller of that
    // method has to make it itself.
    binder.onClick("//Button_buy", [this] {
        if (legion::actor().getLegionBossState() == legionBossStateEnum::ActiviteEnd) {
            LoginWindows::showTip("本日挑战已结束！");
            return;
        }
        tryBuyFightTimes();
    });
    // Draws whatever the store already holds, possibly from an earlier opening; the reply event
    // redraws it later.
    updateBossUI();
}

void LegionBossMainUI::teardown() {
    // Drops the animation data of effects 1 to 3 without asking which one was shown, so the window
    // need not remember the row it drew.
    for (int id = 1; id <= 3; ++id) {
        GlobalFun::removeArmatureData("uieffect/effect_gonghuiboss_boss_" + std::to_string(id) + "/");
    }
}

void LegionBossMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBarNode, this, kBossTopBarStyle, true);
    // Sets the fight button for this showing, since updateBossUI leaves the button alone when
    // there is a boss. It comes last because it may close the window.
    legionBossStateChange();
}

bool LegionBossMainUI::heldDataIsFresh() const {
    // Both halves are needed. The store outlives the window, so its data may be from an earlier
    // opening, and bossDataStale marks that the held data is older than the latest main request.
    return replied_ && !LegionBossStore::get().bossDataStale;
}

// Scans the table for the first row whose MonsterFormation equals the id and returns the row's
// key, not the formation id. The caller uses that key both as the effect number and as the config
// id. A missing table is logged and, like an unknown id, gives nullopt.
std::optional<std::int64_t> LegionBossMainUI::getMonsterData(std::int64_t monsterid) {
    const gamedata::ConfigTable* table = gamedata::loader().getTable("gonghuiboss");
    if (table == nullptr) {
        engine::log::error("guild boss: the table gonghuiboss is missing");
        return std::nullopt;
    }
    for (const auto& [key, row] : table->rows()) {
        if (row != nullptr && row->is_object() && bossNumber(*row, "MonsterFormation") == monsterid) {
            return key;
        }
    }
    return std::nullopt;
}

// Redraws the boss panel from the held data. It runs in build and again on each main reply, so
// every step has to be repeatable. The fight button is touched only on the path without a boss.
void LegionBossMainUI::updateBossUI() {
    LegionActor& legion = legion::actor();
    widgets_->endMark->setVisible(false);
    const auto& data = legion.getLegionBossData();
    // An errorcode of 0 means there is no boss. The state change that follows then decides whether
    // the window closes: a fresh no-boss answer closes it, an old one just leaves the panel hidden
    // until the new reply.
    if (!data || data->errorcode == 0) {
        widgets_->bossPanel->setVisible(false);
        legionBossStateChange();
        return;
    }
    widgets_->bossPanel->setVisible(true);
    const std::optional<std::int64_t> row = getMonsterData(data->monsterid);
    if (!row) {
        engine::log::error("guild boss: no gonghuiboss row for monster {}", data->monsterid);
        return;
    }
    // The previous effect goes first, otherwise each reply would stack another animation on the
    // holder.
    widgets_->animHolder->removeAllChildren();
    if (auto anim = GlobalFun::createUiEffect("effect_gonghuiboss_boss_" + std::to_string(*row))) {
        widgets_->animHolder->addChild(anim);
    }
    // A missing config row leaves the name label as it was, while a row without a text name
    // empties it. The attempts below are shown in either case.
    const gamedata::Json* raw = gamedata::loader().getConfigByID("gonghuiboss", *row);
    if (raw != nullptr && raw->is_object()) {
        const auto found = raw->find("name");
        widgets_->name->setString(found != raw->end() && found->is_string() ? found->get<std::string>()
                                                                            : std::string());
        widgets_->name->setTextColor(bossNameColour(bossNumber(*raw, "color")));
    }
    widgets_->times->setString(std::to_string(data->FightTime));
    widgets_->endMark->setVisible(legion.getLegionBossState() == legionBossStateEnum::ActiviteEnd);
}

// Applies the time state to the window. The fight button is switched off first and comes back only
// for CanFight and AdditionFight, so a state that is not handled below leaves it off.
void LegionBossMainUI::legionBossStateChange() {
    LegionActor& legion = legion::actor();
    widgets_->fight->setEnabled(false);
    widgets_->fight->setBright(false);
    const int state = legion.getLegionBossState();
    const auto& data = legion.getLegionBossData();
    // A no-boss answer counts only when it answers this opening; the stored one may be an old reply.
    const bool noBoss = data && data->errorcode == 0 && heldDataIsFresh();
    // A closed event or a fresh no-boss answer ends the whole boss flow: this window closes, then
    // the ranking, fight end, help and rename windows if they are open. After close() only the
    // free function bossClose is used, no member of this window; keep it so when adding steps.
    if (state == legionBossStateEnum::NoOpen || noBoss) {
        close();
        for (WindowId id :
             std::initializer_list<WindowId>{eUI::UI_LegionBoss_RankUI, eUI::UI_LegionBoss_FightEndUI,
                                             eUI::UI_HELP, eUI::UI_Legion_ChangeName}) {
            bossClose(id);
        }
        return;
    }
    if (state == legionBossStateEnum::CanFight || state == legionBossStateEnum::AdditionFight) {
        widgets_->fight->setEnabled(true);
        widgets_->fight->setBright(true);
    } else if (state == legionBossStateEnum::ActiviteEnd) {
        // At the day's end only the rename dialog is closed; the boss window stays so that the end
        // mark and the ranking remain reachable.
        bossClose(eUI::UI_Legion_ChangeName);
    }
}

// Checks the state again although the button is switched off outside fighting time, because the
// method is public and the state can move on before the button is updated. Without held data a tap
// does nothing.
void LegionBossMainUI::onClickFight() {
    LegionActor& legion = legion::actor();
    const auto& data = legion.getLegionBossData();
    if (!data) {
        return;
    }
    switch (legion.getLegionBossState()) {
        case legionBossStateEnum::NoOpen:
            LoginWindows::showTip("活动未开启");
            return;
        case legionBossStateEnum::CanNotFight:
            LoginWindows::showTip("未到挑战时间！");
            return;
        case legionBossStateEnum::ActiviteEnd:
            LoginWindows::showTip("本日挑战已结束！");
            return;
        default:
            break;
    }
    // With attempts left the battle type is set before the fight request goes out. Otherwise the
    // tip depends on CanBuyTime: with 0 attempts and 2 purchases left the player is told to buy,
    // with 0 and 0 that the day's attempts are used up.
    if (data->FightTime > 0) {
        BattleData::setBattleType(eFightType::FT_LEGIONBOSS_BATTLE);
        sendLegionBoss_Fight();
    } else if (data->CanBuyTime > 0) {
        LoginWindows::showTip("挑战次数已用完，请先购买挑战次数！");
    } else {
        LoginWindows::showTip("今日挑战次数已用完");
    }
}

void LegionBossMainUI::tryBuyFightTimes() {
    const auto& data = legion::actor().getLegionBossData();
    if (!data) {
        return;
    }
    if (data->CanBuyTime < 1) {
        GlobalFun::showErroTips("今日购买次数已用完");
        return;
    }
    // Opens the shared purchase dialog with the current counts and a price of kPricePerAttempt
    // each, so 3 attempts come to 150. The callbacks capture nothing, so they do not depend on
    // this window still being open.
    openWindow(
        eUI::UI_CommonBuyTimesUI,
        CommonBuyTimesUI::Args{
            .callback =
                [](double total, std::int64_t count) {
                    // The balance is read when the purchase is confirmed, not when the dialog
                    // opens, since it may have changed in between. A balance equal to the total is
                    // enough.
                    if (PlayerData::get().getUnbind() < total) {
                        openWindow(eUI::UI_ShopGoldNotEnough);
                        return;
                    }
                    sendLegionBoss_BuyFightTime_Main(count);
                },
            .curtimes = data->FightTime,
            .canbuy = data->CanBuyTime,
            .calcfun = [](std::int64_t count) { return static_cast<double>(kPricePerAttempt * count); },
            .desc = "时空乱流挑战次数",
        });
}

// --- Ranking ---

std::string LegionBossRankUI::rankRangeText(std::int64_t min, std::int64_t max) {
    // A range of one place uses the single-number text: 1 to 1 passes just 1 to text 110341, while
    // 4 to 10 passes both ends to text 110342.
    return min == max ? gamedata::getConsStr(110341, {min}) : gamedata::getConsStr(110342, {min, max});
}

void LegionBossRankUI::init(const UIArgs& args) {
    GameUI::init(args);
    const auto& list = legion::actor().getBossRankList();
    // Searches the full list, not just the rows that build will draw, so a player below the last
    // drawn row still gets a place. A match at index 4 gives place 5; without a match myRank_
    // stays 0, which onShow takes as unranked.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].playerid == PlayerData::get().guid) {
            myRank_ = i + 1;
            myDamage_ = list[i].hurt;
            break;
        }
    }
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

engine::Node::Ptr LegionBossRankUI::rankRow(const pkt::LegionBossRankData& record, std::uint32_t place) {
    constexpr float kHeight = 100;
    auto row = engine::ui::Layout::create();
    row->setName("Panel_rank" + std::to_string(place));
    row->setContentSize({560, kHeight});
    auto image = [&row](const std::string& name, const std::string& file, float x) {
        auto view = engine::ui::ImageView::create(file);
        view->setName(name);
        view->setPosition({x, kHeight / 2});
        row->addChild(view);
        return view;
    };
    auto text = [&row](const std::string& name, const std::string& words, float x) {
        auto label = engine::ui::Text::create(words, std::string(GAME_FONT), 20);
        label->setName(name);
        label->setPosition({x, kHeight / 2});
        row->addChild(label);
        return label;
    };
    const std::string crown = LegionActor::getRankIconPath(place);
    // An empty path means the place has no crown, and the number is drawn at the same spot
    // instead.
    if (crown.empty()) {
        GlobalFun::addOutLine(text("Label_place", std::to_string(place), 40).get());
    } else {
        image("Image_crown", crown, 40);
    }
    // The head is held at 80 by 80 whatever the size of its icon file. The record's color picks
    // both the frame here and the name colour below.
    auto head = image("Image_head", "icon/knight/" + std::to_string(record.icon) + ".png", 110);
    head->ignoreContentAdaptWithSize(false);
    head->setContentSize({80, 80});
    image("Image_headFrame", GlobalFun::getHeroBorder(record.color), 110);
    text("Label_level", "Lv." + std::to_string(record.level), 190);
    auto name = text("Label_name", record.name, 290);
    name->setTextColor(bossNameColour(record.color));
    text("Label_power", GlobalFun::GetWan(record.zdl), 400);
    text("Label_hurt", GlobalFun::GetWan(record.hurt), 500);
    return row;
}

void LegionBossRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    for (const char* name : {"//Button_close", "//Button_close2"}) {
        binder.onClick(name, [this] { close(); });
    }
    widgets_ = Widgets{
        .ranks = binder.ref<engine::ui::ListView>("//ListView_rank"),
        .rewards = binder.ref<engine::ui::ListView>("//ListView_reward"),
        .myRankText = binder.ref<engine::ui::Text>("//Label_myRank"),
        .myHurt = binder.ref<engine::ui::Text>("//Label_myHurt"),
        .tabs = refsOf<engine::ui::CheckBox, 2>([&](std::size_t k) -> engine::ui::CheckBox& {
            const int tab = static_cast<int>(k) + 1;
            auto& box = binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(tab));
            // The event type is ignored: any tap on a box goes to changePage, which sets both
            // boxes again, so tapping the selected tab cannot leave neither selected.
            box.addEventListener(
                [this, tab](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { changePage(tab); });
            return box;
        }),
    };
    const auto& list = legion::actor().getBossRankList();
    // shownRows settles how many of the records get a row. Places are the list index plus 1, so
    // the list has to arrive already in ranking order.
    const std::size_t shown = engine::ui::ListView::shownRows(list.size(), "legion boss ranking");
    for (std::size_t i = 0; i < shown; ++i) {
        widgets_->ranks->pushBackCustomItem(rankRow(list[i], static_cast<std::uint32_t>(i + 1)));
    }
    const gamedata::ConfigTable* table = gamedata::loader().getTable("gonghuireward");
    if (table != nullptr) {
        for (const auto& [key, row] : table->rows()) {
            // A malformed reward row is skipped, while one without a bossreward array still gets a
            // line that shows only its place range.
            if (row == nullptr || !row->is_object()) {
                continue;
            }
            auto line = engine::ui::Layout::create();
            line->setName("Panel_reward" + std::to_string(key));
            line->setContentSize({560, DialogParts::kRewardHeadSize.height});
            auto range = engine::ui::Text::create(
                rankRangeText(bossNumber(*row, "min"), bossNumber(*row, "max")), std::string(GAME_FONT), 20);
            range->setName("Label_range");
            range->setPosition({70, DialogParts::kRewardHeadSize.height / 2});
            line->addChild(range);
            const auto rewards = row->find("bossreward");
            float x = 140;
            if (rewards != row->end() && rewards->is_array()) {
                for (const auto& reward : *rewards) {
                    auto head =
                        DialogParts::rewardHead(bossNumber(reward, "enctype"), bossNumber(reward, "id"),
                                                static_cast<double>(bossNumber(reward, "num")));
                    head->setPosition(x, 0);
                    line->addChild(head);
                    // Heads run left to right from x 140, each one head width after the last,
                    // which keeps them clear of the range label.
                    x += DialogParts::kRewardHeadSize.width;
                }
            }
            widgets_->rewards->pushBackCustomItem(line);
        }
    }
    // Starts on the ranking tab; it needs widgets_ filled, because it sets the boxes and both
    // lists.
    changePage(1);
}

void LegionBossRankUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    widgets_->myRankText->setString(myRank_ == 0 ? std::string("未上榜") : std::to_string(myRank_));
    widgets_->myHurt->setString(GlobalFun::GetWan(myDamage_));
}

void LegionBossRankUI::changePage(int tab) {
    // Any number other than 2 falls back to page 1, so tab_ is 1 or 2 and exactly one list shows.
    // The hidden list loses touch as well, so that it cannot take drags meant for the visible one.
    tab_ = tab == 2 ? 2 : 1;
    for (int k = 1; k <= 2; ++k) {
        widgets_->tabs[static_cast<std::size_t>(k - 1)]->setSelected(k == tab_);
    }
    widgets_->ranks->setVisible(tab_ == 1);
    widgets_->ranks->setTouchEnabled(tab_ == 1);
    widgets_->rewards->setVisible(tab_ == 2);
    widgets_->rewards->setTouchEnabled(tab_ == 2);
}
