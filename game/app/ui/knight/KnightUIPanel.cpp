// The lineup screen's hero panel and equipment slots: drawn for battle positions 1 to 6 on every position
// redraw.

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/config/TalentTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/LineupEnums.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/hunbing/Hunbing.h"
#include "app/ui/knight/EquipInfoUI.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/HeroInfoDetailUI.h"
#include "app/ui/knight/HeroInfoUI.h"
#include "app/ui/knight/KnightSelectEquipUI.h"
#include "app/ui/knight/KnightSelectPartnerUI.h"
#include "app/ui/knight/KnightShared.h"
#include "app/ui/knight/KnightUI.h"
#include "app/ui/knight/KnightWindowIds.h"
#include "app/ui/knight/LineupOpenRequests.h"
#include "app/ui/knight/LineupPickRules.h"
#include "app/ui/knight/LineupRedPoint.h"
#include "app/ui/knight/LineupScreenParts.h"
#include "app/ui/knight/StrengthenMasterData.h"
#include "app/ui/knight/StrengthenMasterWindowUI.h"
#include "app/ui/xinfaSystem/XinfaSystem.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

namespace {

using knight::kStarColour;
using knight::kTintColour;
using knight::kWhite;
using knight::playerLevel;

// Divisor that turns an awakening level into lit stars in drawAwake; the division drops the
// remainder, so a star lights only when its ten levels are complete.
constexpr std::int64_t kAwakeStarLevels = 10;
// Seven stars of ten levels each.
constexpr std::int64_t kXinfaLevel = 120;
// The four function numbers from here on are keys for gamedata::getOpenLevel, not levels. Player
// levels are compared with what that lookup returns.
constexpr std::int64_t kDressFunction = 23;
constexpr std::int64_t kTreasureFunction = 10;
constexpr std::int64_t kWingFunction = 102;
constexpr std::int64_t kSoulWeaponFunction = 112;
// Unlike the function numbers above, this and the next constant are player levels, compared
// directly through addLevelOf.
constexpr std::int64_t kEquipmentAddLevel = 6;
constexpr std::int64_t kTreasureAddLevel = 15;
constexpr std::int64_t kTextDressClosed = 110243;
constexpr std::int64_t kTextMasterClosed = 110106;
// Colours of a fate link's name in drawBaseInfo: red while the link is active, black while it is
// not.
constexpr engine::Color3B kFateActive{215, 15, 15};
constexpr engine::Color3B kFateIdle{0, 0, 0};
constexpr const char* kLockBackground = "ui/zhengrong/suo2.png";

// The suffix ties a slot kind to its widgets in the layout. With "1" for the weapon, bindPanel
// looks up "//Button_1", "//Label_1", "//Label_equip_name_1" and so on, so a change here must go
// together with the widget names in the layout.
std::string suffixOf(int slot) {
    switch (slot) {
        case FormationPosType::weapon:
            return "1";
        case FormationPosType::body:
            return "2";
        case FormationPosType::head:
            return "3";
        case FormationPosType::gridle:
            return "4";
        case FormationPosType::atkfabao:
            return "5";
        case FormationPosType::deffabao:
            return "6";
        case FormationPosType::wing:
            return "wing";
        case FormationPosType::soulwp:
            return "hunbing";
        default:
            return "7";
    }
}

// The item-source item of each slot.
std::int64_t sourceItemOf(int slot) {
    // The result is the defineid that touchSlot hands to the item-source window when a slot is
    // empty and nothing in the bag fits it. Soul weapons have no case of their own and take the
    // default.
    switch (slot) {
        case FormationPosType::weapon:
            return 10001;
        case FormationPosType::body:
            return 10002;
        case FormationPosType::head:
            return 10003;
        case FormationPosType::gridle:
            return 10004;
        case FormationPosType::atkfabao:
            return 11005;
        case FormationPosType::deffabao:
            return 11006;
        case FormationPosType::wing:
            return 53001;
        default:
            return 14001;
    }
}

// Picture of the button while the slot is empty. Both treasure slots share one picture; drawSlot
// may replace it with the lock picture straight afterwards.
std::string placeholderOf(int slot) {
    switch (slot) {
        case FormationPosType::weapon:
            return "zhengrong/dikuang_wuqi.png";
        case FormationPosType::body:
            return "zhengrong/dikuang_kaijia.png";
        case FormationPosType::head:
            return "zhengrong/dikuang_toukui.png";
        case FormationPosType::gridle:
            return "zhengrong/dikuang_yaodai.png";
        case FormationPosType::atkfabao:
        case FormationPosType::deffabao:
            return "zhengrong/dikuang_baowu1.png";
        default:
            return "";
    }
}

// Picture of the button while something is worn. Soul weapons have no branch and so share the
// treasure picture.
std::string filledImageOf(int slot) {
    if (IsEquipment(slot)) {
        return "zhengrong/dikuang.png";
    }
    if (IsWing(slot)) {
        return "zhengrong/di_wing.png";
    }
    return "zhengrong/dikuang_baowu.png";
}

// Whether a slot shows at all: wings and soul weapons open with their functions.
bool slotGateOpen(int slot, bool hasHero) {
    // Wings depend on the player's level alone, so the slot also shows at a position without a
    // hero. A soul weapon slot needs both the level and a hero.
    if (IsWing(slot)) {
        return playerLevel() >= gamedata::getOpenLevel(kWingFunction);
    }
    if (IsSoulwp(slot)) {
        return hasHero && playerLevel() >= gamedata::getOpenLevel(kSoulWeaponFunction);
    }
    return true;
}

// Player level from which an empty slot shows its add button even though the bag holds nothing for
// it. Wings have no branch here and use the treasure level of 15; their own open level has already
// been checked by slotGateOpen before drawSlot asks for this one.
std::int64_t addLevelOf(int slot) {
    if (IsEquipment(slot)) {
        return kEquipmentAddLevel;
    }
    if (IsSoulwp(slot)) {
        return gamedata::getOpenLevel(kSoulWeaponFunction);
    }
    return kTreasureAddLevel;
}

// A free item of the slot kind: in the slot's list, its row's `pos` naming the kind, worn by no battle hero.
bool freeItemFor(int slot) {
    const InventoryData& inventory = InventoryData::get();
    // One generic search serves four differently typed lists; `worn` is the lookup that tells
    // whether a battle hero already has the item. It stops at the first match, because callers
    // need only a yes or no.
    const auto anyFree = [slot](const auto& list, auto worn) {
        for (const auto& [uuid, record] : list) {
            // Null records and records without a table row are passed over before the row is read.
            // Comparing `pos` with the slot matters because one list holds several kinds: an
            // attack treasure must not count as free for the defence slot.
            if (record && record->row != nullptr && formationPosTypeByName(record->row->pos) == slot &&
                !worn(uuid).found) {
                return true;
            }
        }
        return false;
    };
    if (IsFabao(slot)) {
        return anyFree(inventory.treasures(), isFormationFabao);
    }
    if (IsWing(slot)) {
        return anyFree(inventory.wings(), isFormationWing);
    }
    if (IsSoulwp(slot)) {
        return anyFree(inventory.soulWeapons(), isFormationHb);
    }
    // What is left after the three tests is treated as equipment, so weapon, body, head and girdle
    // all search this list.
    return anyFree(inventory.equipment(), isFormationEquipment);
}

void showTip(const std::string& text) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

}  // namespace

void KnightUI::bindWidgets(WidgetBinder& binder) {
    // The hidden-weapon widgets are looked up through a binder rooted at their own panel, and the
    // second argument labels that binder.
    WidgetBinder box =
        binderFor(binder.ref<engine::Node>("//Panel_anqiInfo"), std::string(kLayout) + " box info");
    w_ = Widgets{
        .pages = binder.ref<engine::ui::PageView>("//PageView_hero"),
        .shadow = binder.ref<engine::Node>("//Image_shadow"),
        .appear = binder.ref<engine::Node>("//Node_appear"),
        .slotPanel = binder.ref<engine::Node>("//Panel_slots"),
        .slotArea = binder.ref<engine::Node>("//Panel_slotArea"),
        .baseInfo = binder.ref<engine::Node>("//Panel_baseInfo"),
        .left = binder.ref<engine::Node>("//Panel_left"),
        .right = binder.ref<engine::Node>("//Panel_right"),
        .fatePanel = binder.ref<engine::Node>("//Panel_yuanfen"),
        .awake = binder.ref<engine::Node>("//Panel_awake"),
        .master = binder.onClickRef<engine::ui::Button>(
            "//Button_master",
            [this] {
                // The button stays pressable while the master function is inactive for this
                // position, and the press then explains why with a tip. As in the other handlers
                // here, `selected_` is read at the moment of the press, so one binding serves
                // whichever position is on screen.
                if (StrengthenMasterData::get().getActive(selected_).first) {
                    showUI(eUI::UI_StrengthenMaster, StrengthenMasterUI::Args{selected_});
                } else {
                    showTip(gamedata::getConsStr(kTextMasterClosed));
                }
            }),
        .dress = binder.onClickRef<engine::ui::Button>(
            "//Button_dress",
            [this] {
                const std::int64_t open = gamedata::getOpenLevel(kDressFunction);
                if (playerLevel() >= open) {
                    showUI(eUI::UI_DressMain);
                    // Sent after the window has been opened: a listener that is set up on opening
                    // would miss an event sent before it.
                    EventManager::sendEvent(evt::DRESS_UPDATE_PAGE{1});
                } else {
                    // The open level goes along as an argument for the text, so the tip can name
                    // the level the player has to reach.
                    GlobalFun::showTips(kTextDressClosed, {open});
                }
            }),
        .change = binder.onClickRef<engine::ui::Button>(
            "//Button_change",
            [this] {
                // The table is indexed by the position itself, without subtracting one, so
                // `selected_` must be a valid index into it. Below the required level the press
                // does nothing.
                if (playerLevel() >= FormationLockLevel[static_cast<std::size_t>(selected_)]) {
                    showUI(eUI::UI_KnightSelectPartner,
                           KnightSelectPartnerUI::Args{.position = selected_, .operate = "change"});
                }
            }),
        .soulTools = binder.onClickRef<engine::ui::Button>(
            "//Button_soultool", [this] { showUI(eUI::UI_HQmainUI, LineupOpen::Position{selected_}); }),
        .detail = binder.onClickRef<engine::ui::Button>(
            "//Button_detail",
            [this] { showUI(eUI::UI_KnightDetailInfomation, KnightDetailInfomationUI::Args{selected_}); }),
        .bless = binder.ref<engine::ui::Button>("//Button_boxEquip"),
        .xinfa = binder.ref<engine::ui::Button>("//Button_xinfa"),
        .xinfaLevel = binder.ref<engine::ui::Text>("//Text_xinfa_lv"),
        .xinfaDot = binder.ref<engine::ui::ImageView>("//Image_xinfa_dot"),
        .occupation = binder.ref<engine::ui::ImageView>("//Image_occupation"),
        .faction = binder.ref<engine::ui::ImageView>("//Image_faction"),
        .titleIcon = binder.ref<engine::ui::ImageView>("//Image_title"),
        .titleName = binder.ref<engine::ui::Text>("//Text_title"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .level = binder.ref<engine::ui::Text>("//Label_level"),
        .attributes = {{"atk", binder.ref<engine::ui::Text>("//Label_atk")},
                       {"def", binder.ref<engine::ui::Text>("//Label_def")},
                       {"mdef", binder.ref<engine::ui::Text>("//Label_mdef")},
                       {"maxhp", binder.ref<engine::ui::Text>("//Label_maxhp")}},
        .fateNames = refsOf<engine::ui::Text, 6>([&](std::size_t i) -> engine::ui::Text& {
            // Layout names count from 1 while the array counts from 0, hence the `i + 1`: index 0
            // binds "//Text_yf1" and index 5 binds "//Text_yf6". The dots, stars and food icons
            // follow the same pattern.
            return binder.ref<engine::ui::Text>("//Text_yf" + std::to_string(i + 1));
        }),
        .fateDots = refsOf<engine::ui::ImageView, 6>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Image_yfdot" + std::to_string(i + 1));
        }),
        .awakeStars = refsOf<engine::ui::ImageView, 7>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Image_star" + std::to_string(i + 1));
        }),
        .awakeDot = binder.ref<engine::ui::ImageView>("//Image_awake_dot"),
        .strip = binder.ref<engine::Node>("//Panel_strip"),
        .heads = binder.ref<engine::ui::ListView>("//ListView_heads"),
        .mainHead = bindHead(*binder.need<engine::Node>("//Panel_mainHead"), "main head"),
        .boxInfo = binder.ref<engine::Node>("//Panel_anqiInfo"),
        .boxName = box.ref<engine::ui::Text>("//Text_aq_name"),
        .boxLevel = box.ref<engine::ui::Text>("//Text_aq_level"),
        .boxValues = {{"maxhp", box.ref<engine::ui::Text>("//Text_aq_maxhp")},
                      {"def", box.ref<engine::ui::Text>("//Text_aq_def")},
                      {"mdef", box.ref<engine::ui::Text>("//Text_aq_mdef")},
                      {"atk", box.ref<engine::ui::Text>("//Text_aq_atk")}},
        .boxStars = refsOf<engine::ui::ImageView, 5>([&](std::size_t i) -> engine::ui::ImageView& {
            return box.ref<engine::ui::ImageView>("//Image_aqstar" + std::to_string(i + 1));
        }),
        .boxChange = box.onClickRef<engine::ui::Button>(
            "//Button_aq_change",
            [this] {
                // Opens the selection for the fixed battle slot of BoxEquipStore, not for the
                // selected position; touchBless is the one that passes `selected_`.
                showUI(eUI::BoxEquip_EquipSelectUI, LineupOpen::Position{BoxEquipStore::kBattleSlot});
            }),
        .boxTop = box.ref<engine::Node>("//Panel_aq_top"),
        .boxSkills = {box.ref<engine::Node>("//Panel_aq_skill1"), box.ref<engine::Node>("//Panel_aq_skill2")},
        .boxFlyIns = {box.ref<engine::Node>("//Panel_aq_left"), box.ref<engine::Node>("//Panel_aq_right"),
                      box.ref<engine::Node>("//Panel_aq_base"), box.ref<engine::Node>("//Panel_aq_skills")},
        .foodBuff = binder.ref<engine::Node>("//Panel_foodBuff"),
        .foodIcons = refsOf<engine::ui::ImageView, 3>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Panel_foodBuff//Image_icon" + std::to_string(i + 1));
        }),
        .foodDetail = binder.ref<engine::Node>("//Panel_foodDetail"),
    };
}

// Attaches the handlers and fills `slots_`. It reads widgets through `w_`, so bindWidgets must
// have run first, and the draw methods need the `slots_` entries made here.
void KnightUI::bindPanel(WidgetBinder& binder) {
    binder.onClick("//Panel_attr", [this] {
        // A position may hold no hero, in which case the press is ignored. The hero is fetched
        // again on each press because the lineup can change after binding.
        if (const bag::HeroPtr hero = getOnePartner(selected_)) {
            showUI(eUI::UI_KnightInfo,
                   KnightInfoUI::Args{
                       .guid = hero->data.uuid, .isShowDown = true, .pagePos = selected_, .turning = true});
        }
    });
    binder.onClick("//Button_awake", [this] {
        const bag::HeroPtr hero = getOnePartner(selected_);
        if (!hero) {
            return;
        }
        // A hero at the maximum awakening level gets a tip and never reaches the growth window.
        if (hero->data.jxlevel >= kMaxAwakeningLevel) {
            showTip("天启等级已达到上限");
            return;
        }
        showUI(eUI::UI_ChengZhangMain);
        // The growth window is opened first and then told by event which child page to show and
        // for which hero, so these two calls must keep their order.
        EventManager::sendEvent(evt::OPEN_WJCZ_CHILD_UI{hero, 5});
    });
    UIExtends::onClicked(w_->xinfa, [this](engine::ui::Widget*) {
        const bag::HeroPtr hero = getOnePartner(selected_);
        if (hero && hero->data.level < kXinfaLevel) {
            showTip("该功能120级之后解锁");
        }
    });

    const std::array<int, 8> kinds{FormationPosType::weapon,   FormationPosType::body,
                                   FormationPosType::head,     FormationPosType::gridle,
                                   FormationPosType::atkfabao, FormationPosType::deffabao,
                                   FormationPosType::wing,     FormationPosType::soulwp};
    // The button's name is passed separately from the suffix because the hidden-weapon slot breaks
    // the pattern: its labels and images end in "7", but its button is "//Button_boxEquip".
    const auto bindSlot = [&binder](const std::string& suffix, const std::string& buttonName) {
        SlotWidgets widgets{
            .button = binder.ref<engine::ui::Button>(buttonName),
            .level = binder.ref<engine::ui::Text>("//Label_" + suffix),
            .name = binder.ref<engine::ui::Text>("//Label_equip_name_" + suffix),
            .icon = binder.ref<engine::ui::ImageView>("//Image_icon_" + suffix),
            .background = binder.ref<engine::ui::ImageView>("//Image_back_" + suffix),
            .frame = binder.ref<engine::ui::ImageView>("//ImageView_equip_" + suffix),
            .dot = binder.ref<engine::ui::ImageView>("//Image_dot_" + suffix),
            .add = binder.ref<engine::ui::Button>("//Button_add_" + suffix),
            .levelBackground = binder.ref<engine::ui::ImageView>("//Image_lv_bg_" + suffix),
            .lock = binder.maybeRef<engine::ui::ImageView>("//Image_lock_" + suffix),
        };
        // The lock image is optional in the layout, so it is tested before use. It is hidden once
        // here; drawSlot shows a locked slot by changing the button's picture instead.
        if (widgets.lock) {
            (*widgets.lock)->setVisible(false);
        }
        return widgets;
    };
    for (const int slot : kinds) {
        const std::string suffix = suffixOf(slot);
        // emplace returns an iterator and a flag, and `first->second` is the stored entry. The
        // references handed on are to the widgets kept in `slots_`, not to the temporary that
        // bindSlot returned.
        const SlotWidgets& widgets =
            slots_.emplace(slot, bindSlot(suffix, "//Button_" + suffix)).first->second;
        // `slot` is captured by value, since the loop variable is gone by the time of a press. The
        // slot button and its add button share the handler, so a tap on the plus acts like a tap
        // on the slot.
        const auto press = [this, slot](engine::ui::Widget*) { touchSlot(slot); };
        UIExtends::onClicked(widgets.button, press);
        UIExtends::onClicked(widgets.add, press);
    }
    // The hidden-weapon slot is kept out of the loop because its presses go to touchBless, which
    // asks BoxEquipStore instead of `slotState_`. Its button has the same layout name as
    // `w_->bless`.
    const SlotWidgets& blessing =
        slots_.emplace(FormationPosType::anqi, bindSlot("7", "//Button_boxEquip")).first->second;
    UIExtends::onClicked(w_->bless, [this](engine::ui::Widget*) { touchBless(); });
    UIExtends::onClicked(blessing.add, [this](engine::ui::Widget*) { touchBless(); });

    // A scale of 0 keeps the food detail invisible until something scales it up.
    w_->foodDetail->setScale(0);
    // The search is rooted at the food detail panel because "//Text_title" is also the name bound
    // to the hero's title label. The six texts named below are hidden at the start.
    WidgetBinder detail = binderFor(*w_->foodDetail, std::string(kLayout) + " food detail");
    for (const char* name : {"//Text_title", "//Text_title1", "//Text_title2", "//Text_value",
                             "//Text_value1", "//Text_value2"}) {
        detail.need<engine::Node>(name)->setVisible(false);
    }
}

// For slots that bindPanel has bound: `at` throws std::out_of_range for an unknown slot.
// getEquipBtn below is the lookup for callers that are not sure, and it answers with nullptr.
KnightUI::SlotWidgets& KnightUI::slotWidgets(int slot) {
    return slots_.at(slot);
}

engine::ui::Widget* KnightUI::getEquipBtn(int slot) const {
    const auto found = slots_.find(slot);
    return found == slots_.end() ? nullptr : found->second.button.get();
}

// Redraws the panel for one position. `selected_` is set first because the press handlers act on
// it, and `slotState_` is emptied so that nothing recorded for the previous position can decide
// what a tap does.
void KnightUI::showone(int position) {
    selected_ = position;
    slotState_.clear();
    drawAwake(position);
    drawXinfa(position);
    const bool hasHero = getPosIsHave(position);
    // Position 1 keeps the master button even without a hero and is the only one with the dress
    // button. The change button is for the other positions, and only when they are occupied.
    w_->master->setVisible(position == 1 || hasHero);
    w_->dress->setVisible(position == 1);
    w_->change->setVisible(position != 1 && hasHero);
    // Also draws the hidden-weapon slot when the position has a hero, which is why that slot is
    // missing from the loop below.
    drawBaseInfo(position);
    const SlotMap& worn = getPartnerCarryEquip(position);
    for (const int slot : {FormationPosType::weapon, FormationPosType::body, FormationPosType::head,
                           FormationPosType::gridle, FormationPosType::atkfabao, FormationPosType::deffabao,
                           FormationPosType::wing, FormationPosType::soulwp}) {
        const auto found = worn.find(slot);
        // A slot without an entry in the worn map is passed on as an empty uuid, which drawSlot
        // takes to mean that nothing is worn.
        drawSlot(found == worn.end() ? std::string() : found->second, slot, position);
    }
}

// Fills the hero's name, level, attributes, title and fate links, or blanks them all for an empty
// position. The widgets are reused from one position to the next, so whatever one path sets the
// other must reset, or the previous hero's data would stay on screen.
void KnightUI::drawBaseInfo(int position) {
    const bag::HeroPtr hero = getOnePartner(position);
    if (!hero) {
        // Hiding the hidden-weapon button here is enough for an empty position, because
        // drawBlessSlot is not reached after the early return.
        w_->bless->setVisible(false);
        w_->occupation->setVisible(false);
        w_->faction->setVisible(false);
        w_->titleIcon->setVisible(false);
        w_->titleName->setVisible(false);
        w_->detail->setVisible(false);
        w_->name->setString("");
        w_->level->setString("");
        for (auto& [key, label] : w_->attributes) {
            label->setString("");
        }
        for (std::size_t i = 0; i < w_->fateNames.size(); ++i) {
            w_->fateNames[i]->setString("");
            w_->fateDots[i]->loadTexture("zhengrong/dot_off.png");
        }
        return;
    }
    const gamedata::PartnerBaseRow& row = *hero->row;
    // Occupations 1 to 4 have an icon, and the table counts from 0, so occupation 1 reads entry 0.
    // Any other value hides the icon, and the visibility test below keeps the index within range.
    w_->occupation->setVisible(row.occupation >= 1 && row.occupation <= 4);
    if (w_->occupation->isVisible()) {
        w_->occupation->loadTexture(
            std::string(GlobaVar::OccupationType[static_cast<std::size_t>(row.occupation - 1)]));
    }
    w_->faction->setVisible(position != 1 && row.faction != 0);
    if (w_->faction->isVisible()) {
        w_->faction->loadTexture(baseinfo::FactionTypeIcon(row.faction));
    }
    const GlobalFun::ShowInfo look = GlobalFun::getPartnerIconName(row.defineid, hero->data.fslevel);
    // Position 1 shows the player's own name; the other positions show the hero's name for its
    // `tplevel`. The suffix added below applies to both, so a `tplevel` of 3 appends "+3" and a
    // `tplevel` of 0 appends nothing.
    std::string name = position == 1 ? PlayerData::get().getName()
                                     : GlobalFun::getNameByTpLevel(row.name, hero->data.tplevel);
    if (hero->data.tplevel > 0) {
        name += "+" + std::to_string(hero->data.tplevel);
    }
    w_->name->setString(name);
    // The name's colour rises with `jinjiang`: a base colour of 4 and a `jinjiang` of 1 ask for
    // quality 5.
    w_->name->setColor(LineupParts::qualityColour(look.color + hero->data.jinjiang));
    w_->level->setString(std::to_string(hero->data.level));
    const gamedata::AttrMap& result = FormationRuntimeMgr::get().heroResult(position);
    for (auto& [key, label] : w_->attributes) {
        const auto value = result.find(key);
        // Attribute results are fractional and are rounded down for display, so 1234.9 reads 1234.
        // An attribute missing from the result shows as 0.
        label->setString(std::to_string(engine::floorWhole(value == result.end() ? 0.0 : value->second)));
    }
    const bool titled = hero->data.talenttitleid != 0;
    w_->titleIcon->setVisible(titled);
    w_->titleName->setVisible(titled);
    if (titled) {
        w_->titleIcon->loadTexture(gamedata::promotionTitleIcon(hero->data.talenttitleid));
        w_->titleName->setString(gamedata::promotionTitleText(hero->data.talenttitleid, "name"));
    }
    const auto links = fate_.positions.find(position);
    // An empty list stands in when fate data has no entry for this position, so the loop below
    // needs no special case and blanks all the labels. It must outlive `all`, which may refer to
    // it.
    const std::vector<FateLinkEntry> none;
    const std::vector<FateLinkEntry>& all = links == fate_.positions.end() ? none : links->second.all;
    for (std::size_t i = 0; i < w_->fateNames.size(); ++i) {
        // A link is shown only if both the computed list and the hero's table row reach this
        // index. With four links in both, labels 1 to 4 are filled, and labels 5 and 6 are cleared
        // with their dots off.
        if (i < all.size() && i < row.yuanfen.size()) {
            w_->fateNames[i]->setString(all[i].name);
            w_->fateNames[i]->setColor(all[i].active ? kFateActive : kFateIdle);
            w_->fateDots[i]->loadTexture(all[i].active ? "zhengrong/dot_on.png" : "zhengrong/dot_off.png");
        } else {
            w_->fateNames[i]->setString("");
            w_->fateDots[i]->loadTexture("zhengrong/dot_off.png");
        }
    }
    w_->detail->setVisible(true);
    drawBlessSlot(position);
}

// The stars appear only while the slot panel is visible, but their pictures are updated either
// way. The hero is read without a null test, so getPosAwakeIsOpen must be true only for an
// occupied position.
void KnightUI::drawAwake(int position) {
    const bool open = getPosAwakeIsOpen(position);
    w_->awake->setVisible(open && w_->slotPanel->isVisible());
    if (!open) {
        return;
    }
    const bag::HeroPtr hero = getOnePartner(position);
    // A `jxlevel` of 37 gives 37 / 10 = 3, so the stars at index 0 to 2 light up and the remaining
    // four stay off.
    const std::int64_t lit = hero->data.jxlevel / kAwakeStarLevels;
    for (std::size_t i = 0; i < w_->awakeStars.size(); ++i) {
        w_->awakeStars[i]->loadTexture(static_cast<std::int64_t>(i) < lit ? "zhengrong/star_on.png"
                                                                          : "zhengrong/star_off.png");
    }
    w_->awakeDot->setVisible(checkOnePartnerJueXing(hero.get()));
}

void KnightUI::drawXinfa(int position) {
    // Level text and dot are hidden before anything is known about the hero, so the early return
    // below has only the button left to hide.
    w_->xinfaLevel->setVisible(false);
    w_->xinfaDot->setVisible(false);
    const bag::HeroPtr hero = getOnePartner(position);
    if (!hero || hero->data.level < kXinfaLevel) {
        w_->xinfa->setVisible(false);
        return;
    }
    const xinfa::LineupButton shown =
        xinfa::lineupButton(position, hero->data.xinfalevel, hero->data.breachlevel);
    w_->xinfa->setVisible(true);
    // Picture numbers start at 1 while `breach` starts at 0: a `breach` of 2 loads
    // "xinfa/ui_xinfa_03.png".
    const std::string image = "xinfa/ui_xinfa_0" + std::to_string(shown.breach + 1) + ".png";
    w_->xinfa->loadTextures(image, image, "");
    w_->xinfaDot->setVisible(shown.red);
    w_->xinfaLevel->setVisible(true);
    w_->xinfaLevel->setString("Lv." + std::to_string(shown.level));
}

// Draws one slot and records in `slotState_` what a tap on it should do; touchSlot relies on that
// record. An empty uuid means nothing is worn. `canPutOn` and `worn` are never both set, since the
// empty and the filled path each set only one.
void KnightUI::drawSlot(const std::string& uuid, int slot, int position) {
    SlotWidgets& widgets = slotWidgets(slot);
    const bool hasHero = getPosIsHave(position);
    const bool gateOpen = slotGateOpen(slot, hasHero);
    widgets.button->setVisible(gateOpen);
    if (!gateOpen) {
        return;
    }
    if (IsWing(slot) && battlePages_[static_cast<std::size_t>(position)]) {
        // The wing's effect is cleared before the uuid is looked at, so taking a wing off removes
        // it and a redraw does not stack a second one on top. A position may have no battle page,
        // hence the test.
        battlePages_[static_cast<std::size_t>(position)]->effect->removeAllChildren();
    }
    SlotState& state = slotState_[slot];
    // Reset before either path runs, so no uuid or flag from an earlier draw survives.
    state = {};
    if (uuid.empty()) {
        for (engine::Node* node : std::initializer_list<engine::Node*>{
                 widgets.name, widgets.icon, widgets.frame, widgets.level, widgets.add, widgets.dot,
                 widgets.background, widgets.levelBackground}) {
            node->setVisible(false);
        }
        // BlinkAni leaves an action running on the add button. It is stopped and the opacity put
        // back to full, so the button does not stay half faded or carry a second blink when it is
        // shown again.
        widgets.add->stopAllActions();
        widgets.add->setOpacity(255);
        widgets.button->setTouchEnabled(false);
        widgets.button->loadTextures(placeholderOf(slot), placeholderOf(slot), "");
        // Without a hero the slot stays a plain placeholder that cannot be tapped; touch was
        // switched off above and is switched on again only further down.
        if (!hasHero) {
            return;
        }
        const bool free = freeItemFor(slot);
        // A fitting item in the bag shows the add button at any level. At level 5 with no free
        // weapon, the weapon slot misses its level of 6 and keeps the bare placeholder, whereas a
        // treasure slot below level 15 gets the lock picture.
        if (free || playerLevel() >= addLevelOf(slot)) {
            widgets.add->setVisible(true);
            GlobalFun::BlinkAni(widgets.add);
        } else if (!IsEquipment(slot)) {
            widgets.button->loadTextures(kLockBackground, kLockBackground, "");
        }
        widgets.dot->setVisible(free);
        state.canPutOn = free;
        // Touch stays on even for a locked slot, since a tap there leads touchSlot to the item
        // source or to a tip about the open level.
        widgets.button->setTouchEnabled(true);
        return;
    }
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{widgets.name, widgets.icon, widgets.frame, widgets.level,
                                              widgets.background, widgets.levelBackground}) {
        node->setVisible(true);
    }
    widgets.add->setVisible(false);
    widgets.add->stopAllActions();
    widgets.dot->setVisible(false);
    widgets.button->setTouchEnabled(true);
    widgets.button->loadTextures(filledImageOf(slot), filledImageOf(slot), "");
    state.worn = true;
    state.uuid = uuid;

    const InventoryData& inventory = InventoryData::get();
    // These defaults are what the slot shows if no record is found for the uuid: quality 1 and
    // level 0.
    std::int64_t colour = 1;
    std::int64_t level = 0;
    std::string name;
    std::string icon;
    std::int64_t stars = 0;
    if (IsEquipment(slot)) {
        if (const bag::EquipPtr record = inventory.GetEquipDataWithUUID(uuid)) {
            colour = record->row->color;
            level = record->data.level;
            name = record->row->name;
            icon = GlobalFun::getEquipmentIcon(std::to_string(record->row->icon));
            // Stars count only from quality kStarColour upwards and come from the first `exdata`
            // entry. The emptiness test must come first, because calling front on an empty
            // container is undefined.
            stars = !record->data.exdata.empty() && colour >= kStarColour
                        ? record->data.exdata.front().upstarlevel
                        : 0;
        }
    } else if (IsFabao(slot)) {
        if (const bag::FabaoPtr record = inventory.GetTreasureDataWithUUID(uuid)) {
            colour = record->row->color;
            level = record->data.level;
            name = record->row->name;
            icon = GlobalFun::getTreasureIcon(std::to_string(record->row->icon));
        }
    } else if (IsWing(slot)) {
        if (const bag::WingPtr record = inventory.GetWingDataWithUUID(uuid)) {
            colour = record->row->color;
            level = record->data.level;
            name = record->row->wingsname;
            icon = GlobalFun::getWingIcon(std::to_string(record->row->icon));
            if (hasHero && battlePages_[static_cast<std::size_t>(position)]) {
                // The effect goes on the hero's battle page, not in the slot, so it needs both a
                // hero and an existing page.
                GlobalFun::addNamedUiEffect(*battlePages_[static_cast<std::size_t>(position)]->effect,
                                            record->row->effect);
            }
        }
    } else if (const bag::SoulWpPtr record = inventory.GetHunbingDataWithUUID(uuid)) {
        colour = HunBingDataPool::getHunbingShowColor(uuid);
        level = record->data.qhlevel;
        const auto shown = HunBingDataPool::getCurShowIndex(uuid);
        name = record->row->name + "+" + std::to_string(shown ? shown->second : 0);
        icon = GlobalFun::getHbSmallIcon(std::to_string(record->row->icon));
    }
    widgets.level->setString(std::to_string(level));
    widgets.name->setString(name);
    // A tint action from a previously shown treasure would go on changing the label's colour, so
    // it is stopped before the new colour is chosen.
    widgets.name->stopAllActions();
    if (IsFabao(slot) && colour >= kTintColour) {
        GlobalFun::setLableTintAction(widgets.name);
    } else {
        widgets.name->setColor(kWhite);
        widgets.name->setColor(LineupParts::qualityColour(colour));
    }
    // Border and level pictures exist per quality, so the quality is clamped before it is used to
    // pick one.
    widgets.frame->loadTexture(GlobalFun::getQuilityBorder(LineupParts::clampColour(colour)));
    widgets.background->loadTexture(LineupParts::qualityBackground(colour));
    // This overrides the general show further up: from kTintColour upwards the level has no
    // background picture.
    widgets.levelBackground->setVisible(colour < kTintColour);
    widgets.levelBackground->loadTexture("zhengrong/lv_bg_" +
                                         std::to_string(LineupParts::clampColour(colour)) + ".png");
    widgets.icon->loadTexture(icon);
    if (hasHero) {
        // For a filled slot the dot depends on checkOneEquiPosNew, while for an empty one it shows
        // that a free item is at hand.
        widgets.dot->setVisible(checkOneEquiPosNew(slot, uuid));
    }
    if (IsEquipment(slot)) {
        GlobalFun::setEqXingxing(widgets.frame, 1.0f, 0, 0, stars);
    }
}

// Counterpart of drawSlot for the hidden weapon. It reads BoxEquipStore and leaves `slotState_`
// alone, because touchBless asks the store again at the time of the press.
void KnightUI::drawBlessSlot(int position) {
    SlotWidgets& widgets = slotWidgets(FormationPosType::anqi);
    const bool open = GlobalFun::funcIsOpen(kBlessFunction);
    widgets.button->setVisible(open);
    if (!open) {
        return;
    }
    const std::optional<pkt::AQItem> weapon = BoxEquipStore::weaponAt(position);
    // Both conditions are needed: the slot must be marked as filled and its weapon must be found.
    // Otherwise the slot is drawn as empty with its add button, and `weapon` is not dereferenced.
    const bool on = BoxEquipStore::isSlotFilled(position) && weapon.has_value();
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{widgets.icon, widgets.levelBackground, widgets.level,
                                              widgets.name, widgets.frame, widgets.background}) {
        node->setVisible(on);
    }
    widgets.add->setVisible(!on);
    widgets.dot->setVisible(false);
    if (on) {
        const std::int64_t quality = BoxEquip_Service::getBoxEquipQualityByDefineid(weapon->defineid);
        widgets.icon->loadTexture(BoxEquip_Service::getBoxIconFullPathByDefineid(weapon->defineid));
        widgets.name->setString(BoxEquip_Service::getBoxEquipNameByDefineid(weapon->defineid));
        widgets.name->setColor(LineupParts::qualityColour(quality));
        // The stored level is converted before display, so the number on screen need not equal
        // `weapon->level`.
        widgets.level->setString(std::to_string(BoxEquip_Service::boxEquipLevelToShowLevel(weapon->level)));
        widgets.frame->loadTexture(GlobalFun::getQuilityBorder(LineupParts::clampColour(quality)));
        widgets.background->loadTexture(LineupParts::qualityBackground(quality));
        return;
    }
    // Reached only for an empty slot; the dot then tells that some hidden weapon could go in.
    widgets.dot->setVisible(LineupPick::hiddenWeaponCanGoInto(position));
}

// Chooses the window from what drawSlot last recorded: a free item opens a selection, a worn item
// opens its details, and neither leads to the item source or a tip. A slot with no record gets a
// default one from operator[] and takes the last route.
void KnightUI::touchSlot(int slot) {
    const SlotState& state = slotState_[slot];
    const int position = selected_;
    if (state.canPutOn) {
        if (IsWing(slot)) {
            showUI(eUI::UI_WingSelectUI, LineupOpen::WingSelect{.partnerpos = position, .armpos = slot});
        } else {
            showUI(eUI::UI_KnightSelectEquipment,
                   KnightSelectEquipUI::Args{.position = position, .slot = slot});
        }
    } else if (state.worn) {
        // Treasure and wing windows share this argument; equipment and soul weapons build their
        // own types below.
        const LineupOpen::ItemInfo info{
            .uuid = state.uuid, .fromLineup = true, .position = position, .slot = slot};
        if (IsEquipment(slot)) {
            showUI(eUI::UI_EquipmentInfo,
                   EquipmentInfo::Args{
                       .uuid = state.uuid, .isShowDown = true, .position = position, .slot = slot});
        } else if (IsFabao(slot)) {
            showUI(eUI::UI_TREASUREINFO, info);
        } else if (IsWing(slot)) {
            showUI(eUI::UI_WingInfoUI, info);
        } else {
            showUI(eUI::UI_HunBingDescInfoUI,
                   SoulWeaponOpen::DescInfo{
                       .uuid = state.uuid, .withButtons = true, .position = position, .slot = slot});
        }
    } else {
        // Shared by the empty-slot branches; only the show type differs, as the item follows from
        // the slot.
        const auto source = [this, slot](std::int64_t showType) {
            showUI(eUI::UI_DropinfoAcquire,
                   DropinfoAcquireUI::Args{.defineid = sourceItemOf(slot), .showType = showType});
        };
        const auto closedTip = [](const char* name, std::int64_t open) {
            showTip(std::string(name) + std::to_string(open) + "级开放，请努力提升等级吧！");
        };
        if (IsEquipment(slot)) {
            // Equipment has no level test here, so an empty equipment slot leads to the item
            // source at any player level.
            source(ItemShowType::equipment);
        } else if (IsFabao(slot)) {
            const std::int64_t open = gamedata::getOpenLevel(kTreasureFunction);
            // Below the open level the tap gives a tip naming that level instead of the source
            // window. The level comes from the function table, not from the constant 15 that
            // governs the add button.
            playerLevel() >= open ? source(ItemShowType::fabao) : closedTip("灵宝", open);
        } else if (IsSoulwp(slot)) {
            const std::int64_t open = gamedata::getOpenLevel(kSoulWeaponFunction);
            playerLevel() >= open ? source(ItemShowType::soulwp) : closedTip("魂兵", open);
        } else if (IsWing(slot)) {
            const std::int64_t open = gamedata::getOpenLevel(kWingFunction);
            if (playerLevel() < open) {
                closedTip("神翼", open);
            }
        }
    }
    // Reached from all branches above, including those that show only a tip, so the guide hears of
    // the tap whichever way it went.
    guide::touchEnd(eUI::UI_Knight);
}

// A filled slot opens the blessing window and an empty one the selection, both for the position on
// screen. The press on the slot's button and on its add button both end here.
void KnightUI::touchBless() {
    const int position = selected_;
    if (BoxEquipStore::isSlotFilled(position)) {
        showUI(eUI::BoxEquip_Bless, LineupOpen::Position{position});
    } else {
        showUI(eUI::BoxEquip_EquipSelectUI, LineupOpen::Position{position});
    }
}
