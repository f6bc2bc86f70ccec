/*
 * Draws the tower's main window and sends the player's reset, one-key and sweep requests.
 * refreshUI copies the shared tower record into data_ and draws the tower's parts from that copy,
 * while the button handlers read the shared record afresh through tower(). A floor fight arrives
 * as two events: the floor reply stores the new record and sets awaitingBattle_, and the battle's
 * end then opens the group reward if one is due and redraws. Floors are shown as a group of three
 * slots, and monster rows are looked up with the floor clamped to the table. The drawing needs
 * widgets_, which build fills.
 */
#include "app/ui/shenjinzhidi/SJZDMainUI.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/config/SjzdTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/SJZDEvents.h"
#include "app/ui/shenjinzhidi/SJZDMsg.h"
#include "app/ui/shenjinzhidi/ShenjinzhidiWindowIds.h"
#include "app/ui/shopscore/Shopscore.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

HG_REGISTER_WINDOW(SJZDMainUI);

namespace {

constexpr int kTopBarStyle = 5;
constexpr int kOneButton = 1;
constexpr int kTwoButtons = 2;
// Used both for setScale and as the scale handed to the breathing animation, so the two have to
// stay equal. The same holds for kPortraitScale.
constexpr float kFigureScale = 0.4f;
constexpr float kStarScale = 0.7f;
constexpr float kPortraitScale = 0.5f;
constexpr float kTargetHeight = 50;
constexpr double kAppearDelay = 0.3;
constexpr std::int64_t kOrange = 5;

// Gives the shared record, or one default record when none is held, so callers need no null check.
// It is a reference into SjzdState; data_ is the copy that stays unchanged between redraws.
const SjzdRecord& tower() {
    static const SjzdRecord empty;
    const auto& held = SjzdState::get().sjzd;
    return held ? *held : empty;
}

// The `sjzdmonster` row of a floor, the last row for a floor beyond the table.
const gamedata::SjzdMonsterRow* floorRow(std::uint32_t floor) {
    const std::uint32_t rows = SJZDMainUI::floorCount();
    // An empty table must be caught before the clamp, whose upper bound would be 0 and so lie
    // below its lower bound of 1, which std::clamp does not allow.
    if (rows == 0) {
        return nullptr;
    }
    // With 60 rows, floor 0 reads row 1 and floor 61 reads row 60.
    return gamedata::loader().row<gamedata::SjzdMonsterRow>(std::clamp<std::uint32_t>(floor, 1, rows));
}

std::string formatFloor(const char* pattern, std::uint32_t floor) {
    char text[160] = {};
    // The pattern must hold exactly one %d, which the cast to int matches. Text beyond the buffer
    // is cut and still ends with a zero byte.
    std::snprintf(text, sizeof text, pattern, static_cast<int>(floor));
    return text;
}

}  // namespace

// Compares a 1-based slot with the current floor's place in its group. When the place is 2, slot 1
// is cleared, slot 2 is current and slot 3 is ahead. Level 0 counts as floor 1.
SJZDMainUI::SlotState SJZDMainUI::slotState(int slot, std::uint32_t currlevel) {
    const int place = static_cast<int>(sjzd::placeInGroup(std::max<std::uint32_t>(currlevel, 1)));
    if (slot < place) {
        return SlotState::Cleared;
    }
    return slot == place ? SlotState::Current : SlotState::Ahead;
}

namespace {

// An empty value means that no count is stored, which differs from a stored count of 0.
std::optional<std::uint32_t>& loadedFloorCount() {
    // kept across resets: config read once and kept, or checked against the loader's generation
    static std::optional<std::uint32_t> rows;
    return rows;
}

std::uint32_t countFloorRows() {
    return static_cast<std::uint32_t>(gamedata::loader().table<gamedata::SjzdMonsterRow>().sequence().size());
}

}  // namespace

HG_REGISTER_MODULE(SJZDMainUI::kModule, [] { SJZDMainUI::loadFloorCount(); });

void SJZDMainUI::loadFloorCount() {
    // Without the table the count stays unread; the first use counts again.
    try {
        loadedFloorCount() = countFloorRows();
    } catch (const gamedata::ConfigError& e) {
        // The error stops here, so the module goes on loading. The reset below also drops a count
        // from an earlier load, which would otherwise hide the failure from floorCount().
        engine::log::error("sjzdmain: the floor count cannot be read when the module loads: {}", e.what());
        loadedFloorCount().reset();
    }
}

// Returns the stored count if there is one. Otherwise it counts the rows on every call without
// storing the result, and a ConfigError then reaches the caller.
std::uint32_t SJZDMainUI::floorCount() {
    return loadedFloorCount() ? *loadedFloorCount() : countFloorRows();
}

SJZDMainUI::WinTypeStr SJZDMainUI::getWinTypeStr(std::uint32_t floor) {
    // The win type table is keyed by the floor that winTypeFloor picks, not by each floor, so the
    // error below logs both numbers. Floor 0 is raised to 1 first.
    const std::uint32_t key = sjzd::winTypeFloor(std::max<std::uint32_t>(floor, 1), floorCount());
    const auto* row = gamedata::loader().row<gamedata::SjzdWinTypeRow>(key);
    if (row == nullptr) {
        engine::log::error("sjzdmain: no sjzdwintype row {} for floor {}", key, floor);
        return {};
    }
    // The normal win type has one fixed title and no subtitle; the others get their texts from the
    // type together with the row's parameter.
    if (row->wintype == g_BattleWinType::Normal) {
        return {"击败全部敌人", ""};
    }
    if (const std::optional<WinConditionTexts> texts =
            winConditionTexts(static_cast<int>(row->wintype), row->param)) {
        return {texts->title, texts->subtitle};
    }
    // An unknown type gives two empty texts, so the label is drawn blank and the window still
    // opens.
    engine::log::error("sjzdmain: unknown win type {} on sjzdwintype row {}", row->wintype, key);
    return {};
}

void SJZDMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::OPEN_SJZD, EventHandler([this](const EventArgs&) { refreshUI(); }), this);
    // Only stores the result. The slots keep showing the old floor until the battle is over, and
    // onBattleOver reads the level from this copy.
    registEvent(EventHandler([this](const evt::SJZD_BATTLERET&) {
                    data_ = tower();
                    awaitingBattle_ = true;
                }),
                this);
    // Listened to for the window's whole life; only a floor reply makes it count.
    registEvent(EventHandler([this](const evt::BATTLE_OVER& over) { onBattleOver(over.fightType); }), this);
    registEvent(EventHandler([this](const evt::UPDATE_PRO&) { drawRenown(); }), this);
    registEvent(EventHandler([this](const evt::SJZD_HIDE_MONSTER& e) { hideMonster(e.visible); }), this);
    registEvent(EventHandler([this](const evt::JXTZ_COUNT_CHANGE& e) {
                    // The handler is registered in init, while widgets_ is filled only in build,
                    // hence the check.
                    if (widgets_) {
                        widgets_->jxtzMark->setVisible(e.left > 0);
                    }
                }),
                this);
}

void SJZDMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    Widgets w{
        .slots = partsOf<Slot, 3>([&](std::size_t k) {
            // Slots count from 0 in the array and from 1 in the layout, so k = 0 binds
            // Panel_floor1, Label_floor1 and so on. The click handler captures i by value because
            // it runs long after this call has ended.
            const int i = static_cast<int>(k);
            const std::string n = std::to_string(i + 1);
            return Slot{
                .panel = binder.onClickRef<engine::ui::Widget>(
                    "//Panel_floor" + n,
                    [this, i] {
                        // The slot is looked up at the touch, not when bound, because drawSlots
                        // rewrites monsterId on each redraw and it is still 0 here.
                        const Slot& touched = widgets_->slots[static_cast<std::size_t>(i)];
                        // The preview is opened first and then told its monster by an event; in
                        // the reverse order a preview not yet created could not hear it. The bonus
                        // and group reward entries follow the same order.
                        openChild(eUI::UI_SJZDPreview);
                        EventManager::sendEvent(evt::OPEN_SJZD_PREVIEW{touched.monsterId});
                        guide::touchEnd(eUI::UI_SJZDMain);
                    }),
                .figure = binder.ref<engine::ui::ImageView>("//Image_figure" + n),
                .floor = binder.ref<engine::ui::Text>("//Label_floor" + n),
                .name = binder.ref<engine::ui::Text>("//Label_name" + n),
                .stars = binder.ref<engine::Node>("//Panel_stars" + n),
                .star = refsOf<engine::ui::ImageView, 3>([&](std::size_t s) -> engine::ui::ImageView& {
                    return binder.ref<engine::ui::ImageView>("//Image_star" + n + "_" +
                                                             std::to_string(s + 1));
                }),
                .bubble = {binder.ref<engine::Node>("//Image_bubble" + n + "_1"),
                           binder.ref<engine::Node>("//Image_bubble" + n + "_2")},
                .target = nullptr,
                .monsterId = 0,
            };
        }),
        .tower = binder.ref<engine::Node>("//Panel_tower"),
        .topBar = binder.ref<engine::Node>("//Node_topBar"),
        .winType = binder.ref<engine::ui::Text>("//Label_winType"),
        .doubleMark = binder.ref<engine::Node>("//Image_double"),
        .curStar = binder.ref<engine::ui::Text>("//Label_curStar"),
        .bestStar = binder.ref<engine::ui::Text>("//Label_bestStar"),
        .offer =
            binder.onClickRef<engine::ui::Widget>("//Panel_offer", [this] { openChild(eUI::UI_SJZDSecret); }),
        .offerBg = binder.ref<engine::ui::ImageView>("//Image_offerBg"),
        .offerIcon = binder.ref<engine::ui::ImageView>("//Image_offerIcon"),
        .offerFrame = binder.ref<engine::ui::ImageView>("//Image_offerFrame"),
        .offerName = binder.ref<engine::ui::Text>("//Label_offerName"),
        .offerGlow = binder.ref<engine::Node>("//Node_offerGlow"),
        .freeResets = binder.ref<engine::ui::Text>("//Label_freeReset"),
        .resetPrice = binder.ref<engine::Node>("//Panel_resetPrice"),
        .resetPriceLabel = binder.ref<engine::ui::Text>("//Label_resetPrice"),
        .noResets = binder.ref<engine::ui::Text>("//Label_noReset"),
        .reset = binder.onClickRef<engine::ui::Button>("//Button_reset", [this] { onReset(); }),
        .oneKey = binder.onClickRef<engine::ui::Button>("//Button_oneKey", [this] { onOneKey(); }),
        .sweep = binder.onClickRef<engine::ui::Button>("//Button_sweep", [this] { onSweep(); }),
        .shop =
            binder.onClickRef<engine::ui::Widget>("//Button_shop",
                                                  [] {
                                                      SendOpenMarket(static_cast<int>(Enum_Shop::chuangguan));
                                                      guide::touchEnd(eUI::UI_SJZDMain);
                                                  }),
        .shopMark = binder.ref<engine::Node>("//Image_shopMark"),
        .renown = binder.ref<engine::ui::Text>("//Label_renown"),
        .leftStar = binder.ref<engine::ui::Text>("//Label_leftStar"),
        .bonus = {binder.ref<engine::ui::Text>("//Label_bonus1"),
                  binder.ref<engine::ui::Text>("//Label_bonus2")},
        .moreBonus = binder.ref<engine::ui::Text>("//Label_moreBonus"),
        .noBonus = binder.ref<engine::ui::Text>("//Label_noBonus"),
        .jxtzMark = binder.ref<engine::Node>("//Image_jxtzMark"),
        .endPanel = binder.ref<engine::Node>("//Panel_end"),
        .talk = binder.ref<engine::ui::Text>("//Label_talk"),
        .portrait = binder.ref<engine::ui::ImageView>("//Image_portrait"),
    };
    binder.onClick<engine::ui::Widget>("//Button_rank",
                                       [] { Rankings::requestSortData(SortType::SJZD, false); });
    binder.onClick<engine::ui::Widget>("//Panel_bonus", [this] {
        // Without bonuses there is nothing to list, so the touch does nothing. The check reads the
        // shared record, not the drawn copy.
        if (!tower().attrlist.empty()) {
            openChild(eUI::UI_SJZDShowProp);
            EventManager::sendEvent(EVT::SJZD_SHOWPROP);
        }
    });
    binder.onClick<engine::ui::Widget>("//Button_jxtz", [this] { openChild(eUI::UI_SJZDJiXianChallenge); });
    w.jxtzMark->setVisible(SJZDData::get().getChallengeCount() > 0);
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { hide(); });
    binder.onClick<engine::ui::Widget>("//Panel_groupReward", [this] {
        openChild(eUI::UI_SJZDDisPlayENC);
        EventManager::sendEvent(EVT::SJZD_SHOWENC);
    });
    // The click handlers above reach the widgets through this member, so it has to be set before
    // any of them can run. w refers to the same nodes, so the scaling below still acts on the
    // window.
    widgets_ = w;
    if (GlobalFun::isWideScene()) {
        // On a wide scene the tower shrinks to 80% and moves right by a tenth of its width: 100
        // units for a width of 1000.
        w.tower->setScale(0.8f);
        w.tower->setPositionX(w.tower->getPositionX() + w.tower->getContentSize().width / 10);
    }
}

void SJZDMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The shop mark follows the shop's state and not the tower record, so it is drawn on each
    // show, even when no tower reply triggers refreshUI.
    drawShopMark();
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
}

void SJZDMainUI::onHide() {
    // The bonus chooser is a window of its own and would otherwise stay open after this one hides.
    hide(eUI::UI_SJZDChooseProp);
}

void SJZDMainUI::teardown() {
    // Frees the animation data by file path. The last two names are the effects that drawSlots and
    // drawOffer create.
    for (const char* effect : {"eff_ui_function_shenjin_1", "eff_ui_function_shenjin_2",
                               "eff_ui_function_shenjin_3", kTargetEffect, kGlowEffect}) {
        GlobalFun::removeArmatureData(GlobalFun::effectFilePath(effect));
    }
}

void SJZDMainUI::openChild(WindowId id) {
    showUI(id);
}

// Takes a 1-based index, so 1 gives slots[0]. The window must be built before a valid index is
// asked for.
engine::ui::Widget* SJZDMainUI::getObject(int index) const {
    if (index < 1 || index > 3) {
        return nullptr;
    }
    return widgets_->slots[static_cast<std::size_t>(index - 1)].panel;
}

void SJZDMainUI::refreshUI() {
    // The copy comes first, because the helpers called below read data_ and not the shared record.
    data_ = tower();
    Widgets& w = *widgets_;
    const bool running = data_.done > 0;
    const bool canReset = data_.freetimes > 0 || data_.unfreetimes > 0;
    w.endPanel->setVisible(!running);
    for (Slot& slot : w.slots) {
        slot.panel->setVisible(running);
    }
    // The one-key and sweep buttons and the reset button exclude each other. During a run with the
    // one-key function closed, the reset button stays visible and onReset answers with a tip.
    const bool oneKeyShown = running && GlobalFun::funcOpenDisplay(kOneKeyFunction);
    w.oneKey->setVisible(oneKeyShown);
    w.sweep->setVisible(oneKeyShown);
    w.reset->setVisible(!oneKeyShown);
    w.reset->setEnabled(canReset);
    w.reset->setBright(canReset);
    if (running) {
        // The offer belongs to the end of a run. Outside a run drawEndPanel decides whether it
        // shows, and drawOffer at the end of this method only fills it.
        w.offer->setVisible(false);
        drawSlots();
    } else {
        drawEndPanel();
    }
    w.curStar->setString(std::to_string(data_.totalstar));
    const auto& own = PlayerData::get().sjzd;
    // The star record and its value may both be missing; either case shows 0.
    w.bestStar->setString(std::to_string(own ? own->todaystar.value_or(0) : 0));
    w.leftStar->setString(std::to_string(data_.leftstar));
    w.winType->setString(getWinTypeStr(data_.currlevel).title);
    drawBonuses();
    drawRenown();
    drawResets();
    drawShopMark();
    const bool doubled = data_.fanbei > 1;
    w.doubleMark->setVisible(doubled);
    if (doubled) {
        const auto& c = GlobaVar::COLOR_ARRAY[sjzd::colourIndex(kOrange)];
        w.doubleMark->setColor({c.r, c.g, c.b});
    }
    if (!running) {
        drawOffer();
    }
}

void SJZDMainUI::drawSlots() {
    // A level of 0 is drawn as floor 1, as in slotState, so that the group and the slot states
    // agree.
    const std::uint32_t level = std::max<std::uint32_t>(data_.currlevel, 1);
    const std::uint32_t first = sjzd::groupFirstFloor(level);
    for (int i = 1; i <= 3; ++i) {
        Slot& slot = widgets_->slots[static_cast<std::size_t>(i - 1)];
        // If the group starts at floor 4, slots 1 to 3 show floors 4, 5 and 6. The label keeps
        // this number even where floorRow falls back to the last row for a floor beyond the table.
        const std::uint32_t floor = first + static_cast<std::uint32_t>(i) - 1;
        const gamedata::SjzdMonsterRow* row = floorRow(floor);
        const gamedata::MonsterRow* monster =
            row != nullptr ? gamedata::monsterForReader(row->monsterid, "SJZDMainUI") : nullptr;
        // Kept for the click handler bound in build, which sends it to the preview. Without a row
        // it goes back to 0, so no monster of an earlier group stays behind.
        slot.monsterId = row != nullptr ? row->monsterid : 0;
        slot.floor->setString(gamedata::getConsStr(kTextFloor, {static_cast<std::int64_t>(floor)}));
        slot.name->setString(monster != nullptr ? monster->name : std::string());
        for (engine::Node* bubble : slot.bubble) {
            bubble->setVisible(false);
        }
        const SlotState state = slotState(i, level);
        slot.stars->setVisible(state == SlotState::Cleared);
        // Only the current floor opens the preview; cleared floors and those ahead ignore touches.
        slot.panel->setTouchEnabled(state == SlotState::Current);
        slot.floor->setVisible(state != SlotState::Cleared);
        slot.name->setVisible(state != SlotState::Cleared);
        // The slots are reused from group to group. The breathing of an earlier draw is stopped so
        // that animations do not pile up, and the grey of a floor that was ahead is taken off.
        slot.figure->stopAllActions();
        slot.figure->setGrayed(false);
        if (state == SlotState::Cleared) {
            const std::size_t index = static_cast<std::size_t>(i - 1);
            // starnum holds one entry per slot of the group. When it is too short for this slot,
            // the star pictures stay as they were.
            if (index < data_.starnum.size()) {
                const int won = data_.starnum[index];
                for (int s = 0; s < 3; ++s) {
                    engine::ui::ImageView* star = slot.star[static_cast<std::size_t>(s)];
                    // With 2 stars won, s = 0 and s = 1 are lit and s = 2 is grey.
                    star->loadTexture(s < won ? kStarLit : kStarGrey);
                    star->setScale(kStarScale);
                }
            }
            slot.figure->loadTexture(kTombstone);
            // The tombstone stands on the middle of its lower edge at full size, unlike the scaled
            // monster figures.
            slot.figure->setAnchorPoint({0.5f, 0});
            slot.figure->setScale(1);
        } else {
            // Without a monster row the figure keeps its last picture, and the name set above is
            // empty.
            if (monster != nullptr) {
                GlobalFun::setHeroModle(slot.figure, monster->modelID);
            }
            slot.figure->setScale(kFigureScale);
            if (state == SlotState::Current) {
                GlobalFun::breatheAniEx(slot.figure, kFigureScale);
            } else {
                slot.figure->setGrayed(true);
            }
        }
        // Made once for a slot and then only shown or hidden, so redraws add no second effect. It
        // hangs on the name label, centred on the label's width at that moment.
        if (state == SlotState::Current && slot.target == nullptr) {
            auto effect = GlobalFun::createUiEffect(kTargetEffect);
            effect->setPosition({slot.name->getContentSize().width / 2, kTargetHeight});
            slot.name->addChild(effect);
            slot.target = effect;
        }
        if (slot.target != nullptr) {
            slot.target->setVisible(state == SlotState::Current);
        }
    }
}

void SJZDMainUI::drawEndPanel() {
    Widgets& w = *widgets_;
    const std::uint32_t floor = data_.currlevel;
    w.endPanel->setVisible(true);
    // currlevel is the next floor to fight, so the number of cleared floors is one less: 7 gives
    // 6. The check for 0 keeps the unsigned subtraction from wrapping round to a huge number.
    w.talk->setString(floor > sjzd::kFloors
                          ? gamedata::getConsStr(kTextAllCleared)
                          : gamedata::getConsStr(kTextFloorsCleared,
                                                 {static_cast<std::int64_t>(floor > 0 ? floor - 1 : 0)}));
    w.portrait->loadTexture(std::string(config::dirRes::hero) + kPortrait);
    w.portrait->stopAllActions();
    w.portrait->setScale(kPortraitScale);
    GlobalFun::breatheAniEx(w.portrait, kPortraitScale);
    for (Slot& slot : w.slots) {
        slot.panel->setVisible(false);
    }
    const bool offered = data_.secret.enctype > 0;
    w.offer->setVisible(offered);
    SjzdState& state = SjzdState::get();
    // The flag is read and cleared in the shared state, not in data_, since the next refresh
    // copies that state again. Clearing it before the window opens makes the secret offer pop up
    // once and not on every redraw.
    if (offered && state.sjzd && state.sjzd->showsecret > 0) {
        state.sjzd->showsecret = 0;
        openChild(eUI::UI_SJZDSecret);
    }
}

void SJZDMainUI::drawOffer() {
    const pkt::SjzdSecret& secret = data_.secret;
    // A type of 0 or less means no offer; drawEndPanel hides the panel by the same test.
    if (secret.enctype <= 0) {
        return;
    }
    Widgets& w = *widgets_;
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(secret.enctype, secret.id);
    // The array index serves the background and the name's colour. The frame and the glow take the
    // unconverted colour.
    const std::size_t colour = sjzd::colourIndex(info.color);
    w.offerBg->loadTexture(std::string(GlobaVar::icon_equip_bg[colour]));
    w.offerIcon->loadTexture(info.icon);
    GlobalFun::showFragment(w.offerIcon, secret.id, secret.enctype);
    w.offerFrame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    w.offerName->setString(info.name);
    const auto& c = GlobaVar::COLOR_ARRAY[colour];
    w.offerName->setTextColor({c.r, c.g, c.b, 255});
    // One glow, however often the window redraws.
    w.offerGlow->removeAllChildren();
    w.offerGlow->addChild(GlobalFun::createUiEffect(kGlowEffect, GlobalFun::qualityGlowMovement(info.color)));
}

void SJZDMainUI::drawResets() {
    Widgets& w = *widgets_;
    // Free resets come before paid ones. With 1 free and 2 paid only the free label shows, with 0
    // and 2 the price shows, and with 0 and 0 the label for no resets left.
    const bool free = data_.freetimes > 0;
    w.freeResets->setVisible(free);
    if (free) {
        w.freeResets->setString(
            gamedata::getConsStr(kTextFreeResets, {static_cast<std::int64_t>(data_.freetimes)}));
        w.resetPrice->setVisible(false);
        w.noResets->setVisible(false);
        return;
    }
    const bool paid = data_.unfreetimes > 0;
    w.resetPrice->setVisible(paid);
    w.noResets->setVisible(!paid);
    if (paid) {
        w.resetPriceLabel->setString(std::to_string(data_.resetmoney));
    }
}

void SJZDMainUI::drawBonuses() {
    Widgets& w = *widgets_;
    const auto& held = data_.attrlist;
    w.noBonus->setVisible(held.empty());
    // There are two bonus labels. With three bonuses the first two are written out and the extra
    // label shows that there are more.
    w.moreBonus->setVisible(held.size() > 2);
    for (std::size_t i = 0; i < w.bonus.size(); ++i) {
        engine::ui::Text* label = w.bonus[i];
        label->setVisible(i < held.size());
        if (i < held.size()) {
            char percent[32] = {};
            // The doubled percent sign prints one, so a value of 15 becomes "+15%" after the
            // attribute's name.
            std::snprintf(percent, sizeof percent, "+%u%%", held[i].var);
            label->setString(GlobalFun::ProtyName(held[i].attrtype) + percent);
        }
    }
}

void SJZDMainUI::drawShopMark() {
    if (widgets_) {
        widgets_->shopMark->setVisible(ShopScore::CanGetAward(Enum_Shop::chuangguan));
    }
}

void SJZDMainUI::drawRenown() {
    // The property update can arrive through the handler from init, when build may not have run
    // yet.
    if (widgets_) {
        // The cast to a whole number keeps decimals out of the label.
        widgets_->renown->setString(std::to_string(static_cast<long long>(PlayerData::get().getSW())));
    }
}

void SJZDMainUI::onBattleOver(const std::optional<std::int64_t>& fightType) {
    // Battles that did not follow a floor reply are ignored. The flag is cleared before the type
    // check, so the next battle over uses it up whatever its type.
    if (!awaitingBattle_) {
        return;
    }
    awaitingBattle_ = false;
    // A missing fight type compares as unequal and also ends here.
    if (fightType != static_cast<std::int64_t>(eFightType::FT_SJZD)) {
        return;
    }
    const std::uint32_t level = data_.currlevel;
    // Since currlevel is already the next floor, level - 1 floors are done. With groups of 3,
    // level 4 opens the group reward and level 5 does not. Level 1 is left out because 0 also
    // divides evenly, and done > 0 limits the reward to a run still going.
    if (level > 1 && (level - 1) % sjzd::kGroupSize == 0 && data_.done > 0) {
        openChild(eUI::UI_SJZDGetENC);
        EventManager::sendEvent(EVT::SJZD_GETENC);
    }
    refreshUI();
}

void SJZDMainUI::onReset() {
    const SjzdRecord& record = tower();
    if (record.done > 0) {
        GlobalFun::showTips(kTextResetDuringRun);
        return;
    }
    // Without any reset left the call ends without a tip; refreshUI has disabled the button in
    // that state.
    if (record.freetimes == 0 && record.unfreetimes == 0) {
        return;
    }
    // The price matters only once the free resets are used up, so a player with a free one is not
    // stopped for lack of money.
    if (record.freetimes == 0 && !PlayerData::get().UnbindEnough(static_cast<double>(record.resetmoney))) {
        return;
    }
    SJZDMsg::sendReset();
    // The red point is closed with the request and does not wait for the reply.
    EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_SJZDMain});
}

void SJZDMainUI::onOneKey() {
    SjzdState& state = SjzdState::get();
    // Bonuses listed in sjzdprop block the one-key run, and the call ends without a tip.
    if (state.sjzdprop && !state.sjzdprop->attrlist.empty()) {
        return;
    }
    if (!GlobalFun::funcIsOpen(kOneKeyFunction, true)) {
        return;
    }
    const std::uint32_t rows = floorCount();
    // Measures the player against the floor two above the current one: from floor 4 it is floor 6.
    // The minimum keeps it inside the table, so with 60 rows floor 59 also checks floor 60.
    const std::uint32_t floor = std::min(tower().currlevel + 2, rows);
    const gamedata::SjzdMonsterRow* row = floorRow(floor);
    // An empty table gives no row and is answered like too little strength. Strength equal to nd3
    // is enough.
    if (row == nullptr || FormationRuntimeMgr::get().getZDL() < row->nd3) {
        GlobalFun::showTips(kTextTooWeak);
        return;
    }
    // The flag is set before the window opens and the request leaves, so both start with it in
    // place.
    state.yijian = true;
    showUI(eUI::UI_SJZDSanXing, true);
    SJZDMsg::sendYiJianSanXing();
}

void SJZDMainUI::onSweep() {
    if (!GlobalFun::funcIsOpen(kSweepFunction, true)) {
        return;
    }
    const SjzdRecord& record = tower();
    // A sweep needs the highest three-star floor to be at least the current one: 9 against 9
    // passes, 8 against 9 gets the one-button message.
    if (record.MaxStarLevel < record.currlevel) {
        showUI(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = kSweepTooHigh, .kind = kOneButton});
        return;
    }
    // The message box may outlive this window, so the confirm handler holds only a weak pointer.
    // If the window is gone, the result window is not opened, but the flag is still set and the
    // request still sent.
    std::weak_ptr<GameUI> self = weak_from_this();
    showUI(
        eUI::UI_CommonUIMsgBox,
        CommonUIMsBox::Args{
            .text = formatFloor(kSweepConfirm, record.MaxStarLevel), .kind = kTwoButtons, .confirm = [self] {
                SjzdState::get().threeStar = true;
                if (auto window = self.lock()) {
                    window->showUI(eUI::UI_SJZDSanXing);
                }
                SendThreeStar();
            }});
}

void SJZDMainUI::hideMonster(bool visible) {
    for (int i = 0; i < 3; ++i) {
        engine::ui::Widget* panel = widgets_->slots[static_cast<std::size_t>(i)].panel;
        if (panel == nullptr) {
            continue;
        }
        // Hiding takes effect at once and without an effect; only the way back is animated.
        if (!visible) {
            panel->setVisible(false);
            continue;
        }
        auto* parent = panel->getParent();
        if (parent != nullptr) {
            // The effect is added to the panel's parent, because a child of the still hidden panel
            // would not be drawn. It removes itself when it has finished playing.
            auto effect = GlobalFun::createUiEffect(kAppearEffect, 0,
                                                    [](engine::Armature* done) { done->removeFromParent(); });
            // The height falls by 20 for each slot: 70, 50 and 30.
            effect->setPosition({panel->getPositionX(), static_cast<float>(70 - 20 * i)});
            parent->addChild(effect);
        }
        // The panel appears 0.3 seconds after the effect starts, so the monster seems to come out
        // of it.
        panel->runAction(
            engine::Sequence::create(engine::DelayTime::create(kAppearDelay), engine::Show::create()));
    }
}
