/*
 * Draws the list of land skills and the detail window of a single land. `cellOf` turns each land
 * record from `JinDiData` into a plain `Cell`, and `drawCell` paints it onto the widgets cloned in
 * `build`; `cells_` and `widgets_->cells` share one index, so both must keep the same land order.
 * The upgrade button only sends a request: the row changes when the reply event arrives, which
 * stores the new level, rebuilds the cells and redraws that land. The detail window takes its land
 * id from the arguments and fills itself once in `build`, from the config row and the open land's
 * event list.
 */
#include "app/ui/jindixiulian/JinDiSkillUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/JinDiPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/jindixiulian/JinDiCells.h"
#include "app/ui/jindixiulian/JinDiEvents.h"
#include "app/ui/jindixiulian/JinDiRules.h"
#include "app/ui/jindixiulian/JinDiTables.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"

#include <span>

HG_REGISTER_WINDOW(JinDiSkill);
HG_REGISTER_WINDOW(JinDiSkillInfo);

namespace {

constexpr std::int64_t kSkillEffectText = 110812;
constexpr std::int64_t kSkillMaxText = 110813;
constexpr std::int64_t kSkillNoneText = 110814;
constexpr std::int64_t kSkillLockedText = 110815;
constexpr std::int64_t kSkillOpenText = 110816;
constexpr std::int64_t kSkillNextText = 110817;
constexpr const char* kNotOpened = "ui/city/xbskill/weikaiqi.png";
constexpr const char* kMaxed = "ui/city/xbskill/yimanji.png";
constexpr const char* kOpenLabel = "ui/city/xbskill/label_kaiqi.png";
constexpr const char* kUpgradeLabel = "ui/text/txt-common/shenji.png";
const engine::Color4B kSkillGrey{150, 150, 150, 255};
const engine::Color4B kSkillOrange{255, 117, 5, 255};
const engine::Color4B kSkillWhite{255, 255, 255, 255};
const engine::Color4B kSkillRed{255, 0, 0, 255};
const engine::Color4B kSkillOutline{0, 0, 0, 255};

// Computed from the level alone, 20 points per level: 2 gives "40%".
std::string bonusText(int level) {
    return std::to_string(level * 20) + "%";
}

}  // namespace

// Works out a row without touching a widget, so the same land and hours lead to the same state.
// The total hours are passed in; prices and texts come from the config.
JinDiSkill::Cell JinDiSkill::cellOf(const pkt::LandInfo& land, std::int64_t totalHours) {
    Cell cell;
    cell.land = land.landid;
    // A non-zero `gain` alone marks the land as conquered; the skill level plays no part in it.
    cell.open = land.gain != 0;
    cell.level = land.skilllevel;
    const JdxlRow* row = JinDiTables::landRow(land.landid);
    // The list is indexed from 0 but levels count from 1, so level 2 looks for level 3 at
    // `skilllist[2]`. At the top level there is no next entry; it falls back to the first one,
    // whose hours and price `drawCell` does not show in the `Max` state.
    const std::size_t next = cell.level >= kMaxLevel ? 1 : static_cast<std::size_t>(cell.level) + 1;
    // Also covers a land whose list is shorter than the level asks for; hours and cost then stay
    // 0.
    if (row != nullptr && next <= row->skilllist.size()) {
        cell.hours = row->skilllist[next - 1].time;
        cell.cost = row->skilllist[next - 1].unbind;
    }
    const std::string name = JinDiData::getLandName(land.landid);
    if (cell.level == 0) {
        cell.effect = gamedata::getConsStr(kSkillNoneText, {name});
    } else if (cell.level >= kMaxLevel) {
        cell.effect = gamedata::getConsStr(kSkillMaxText, {name});
    } else {
        // Shows the present and the next bonus side by side: level 2 gives "40%" and "60%".
        cell.effect =
            gamedata::getConsStr(kSkillEffectText, {name, bonusText(cell.level), bonusText(cell.level + 1)});
    }
    // The threshold is inclusive: with 10 hours needed, a total of 10 is enough.
    const bool reached = totalHours >= cell.hours;
    // The order of the tests matters: an unconquered land stays `NotConquered` whatever its level
    // or hours, and the top level is settled before the hours are looked at.
    if (!cell.open) {
        cell.state = CellState::NotConquered;
    } else if (cell.level >= kMaxLevel) {
        cell.state = CellState::Max;
    } else if (cell.level == 0) {
        cell.state = reached ? CellState::OpenReady : CellState::OpenWaiting;
    } else {
        cell.state = reached ? CellState::UpgradeReady : CellState::UpgradeWaiting;
    }
    return cell;
}

// Creates one row per land known at this moment. Later events only repaint these rows; none are
// added or removed.
void JinDiSkill::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Button>("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick<engine::ui::Button>("//Button_return", [this] { close(); });
    binder.need<engine::ui::Text>("//Text_ljxlsj")
        ->setString("累计巡逻：" + std::to_string(JinDiData::getTotalTime()) + "小时");
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//top_bar"),
        .list = binder.ref<engine::ui::ListView>("//Panel_list"),
        .cells = {},
    };
    // The layout's own item serves only as a pattern. It is hidden before cloning, so the copy
    // must be made visible again, or each row cloned from it would be hidden too.
    engine::Node* item = binder.need<engine::Node>("//Panel_DataItem");
    item->setVisible(false);
    const engine::Node::Ptr cellTemplate = item->clone();
    cellTemplate->setVisible(true);
    // Must come before the loop, which takes its row count and the land ids in the widget names
    // from `cells_`.
    rebuildCells();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        engine::Node::Ptr node = cellTemplate->clone();
        WidgetBinder cell(*this, *node, "Panel_DataItem");
        const CellWidgets w{
            .node = *node,
            .icon = cell.ref<engine::ui::ImageView>("//Image_icon"),
            .lock = cell.ref<engine::Node>("//suo_icon"),
            .name = cell.ref<engine::ui::Text>("//Text_name"),
            .level = cell.ref<engine::ui::Text>("//Text_lv"),
            .effect = cell.ref<engine::ui::Text>("//Text_content"),
            .threshold = cell.ref<engine::ui::Text>("//Text_ljsj"),
            .panel = cell.ref<engine::Node>("//Panel_sj"),
            .label = cell.ref<engine::ui::ImageView>("//sj"),
            .cost = cell.ref<engine::ui::Text>("//Text_zsNum"),
            .status = cell.ref<engine::ui::ImageView>("//lv_status"),
        };
        for (engine::ui::Text* text : {w.name.get(), w.level.get(), w.cost.get()}) {
            text->enableOutline(kSkillOutline);
        }
        // The handlers capture the index, not the cell, because `rebuildCells` replaces the cells;
        // a click thus reads the current level and price.
        auto* button = cell.onClick<engine::ui::Button>("//Button_upLv", [this, i] { upgrade(i); });
        // Cloned rows share their widget names, so the land id is appended to tell them apart:
        // land 3 gets "Button_upLv3".
        button->setName("Button_upLv" + std::to_string(cells_[i].land));
        w.icon->setName("Image_icon" + std::to_string(cells_[i].land));
        // A conquered land is asked for through `JinDiData`, and the detail window opens on
        // `JIN_DI_SKILL_GET_DATA` below; an unconquered one only gets a tip.
        DialogParts::onClick(w.icon, [this, i] {
            if (cells_[i].open) {
                JinDiData::openLandByIdx_forSkill(cells_[i].land);
            } else {
                JinDiData::showTip(gamedata::getConsStr(kSkillLockedText));
            }
        });
        // Has to precede `drawCell(i)`, which returns at once for an index that has no widgets
        // yet.
        widgets_->cells.push_back(w);
        widgets_->list->pushBackCustomItem(node);
        drawCell(i);
    }
    registEvent(EventHandler([this](const evt::JIN_DI_SKILL_UPLV_UPDATE& upgrade) {
                    const pkt::SC_JdxlSkillUpgrade& reply = upgrade.reply;
                    // The new level is stored first, since `rebuildCells` reads the levels back
                    // from `JinDiData`; in the reverse order the row would be drawn with the old
                    // level.
                    JinDiData::setLandSkillLevel(reply.landid, reply.level);
                    rebuildCells();
                    for (std::size_t i = 0; i < cells_.size(); ++i) {
                        if (cells_[i].land == reply.landid) {
                            drawCell(i);
                        }
                    }
                }),
                this);
    // The price colour depends on the player's balance, so a change there repaints the rows. The
    // cells themselves are not rebuilt, as their contents do not depend on it.
    registEvent([this](const evt::UPDATE_PRO&) {
        for (std::size_t i = 0; i < widgets_->cells.size(); ++i) {
            drawCell(i);
        }
    });
    registEvent(EventHandler([this](const evt::JIN_DI_SKILL_GET_DATA& land) {
                    showUI(eUI::UI_JINDI_SKILL_INFO, JinDiSkillInfo::Args{.landId = land.landId});
                }),
                this);
}

void JinDiSkill::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
}

// Replaces the data only; the caller must call `drawCell` for the rows it wants repainted. Without
// land data the list ends up empty.
void JinDiSkill::rebuildCells() {
    cells_.clear();
    if (const auto& lands = JinDiData::curJinDiData()) {
        for (const pkt::LandInfo& land : *lands) {
            cells_.push_back(cellOf(land, JinDiData::getTotalTime()));
        }
    }
}

void JinDiSkill::drawCell(std::size_t index) {
    // Both vectors are checked because they are filled at different times: `cells_` in one go, the
    // widgets row by row during `build`.
    if (index >= widgets_->cells.size() || index >= cells_.size()) {
        return;
    }
    const Cell& cell = cells_[index];
    const CellWidgets& w = widgets_->cells[index];
    const std::string name = JinDiData::getLandName(cell.land);
    w.icon->loadTexture("ui/city/xbskill/" + std::to_string(cell.land) + ".png");
    GlobalFun::setColor(w.icon, cell.open ? engine::Color3B{255, 255, 255} : engine::Color3B{127, 127, 127});
    w.lock->setVisible(!cell.open);
    w.effect->setString(cell.effect);
    // A conquered land whose skill is still at level 0 is captioned like a locked one, grey and
    // with the "not opened" suffix, but its icon keeps full colour and shows no lock.
    const bool levelled = cell.open && cell.level > 0;
    w.name->setString(levelled ? name : name + "未开启");
    w.name->setTextColor(levelled ? kSkillOrange : kSkillGrey);
    w.level->setVisible(levelled);
    w.level->setString(std::to_string(cell.level) + "级");
    // The price panel appears only when the hours are reached; a lack of coupons does not hide it
    // but turns the price red.
    w.panel->setVisible(cell.state == CellState::OpenReady || cell.state == CellState::UpgradeReady);
    w.label->loadTexture(cell.state == CellState::OpenReady ? kOpenLabel : kUpgradeLabel);
    if (w.panel->isVisible()) {
        w.cost->setString(std::to_string(cell.cost));
        w.cost->setTextColor(PlayerData::get().getUnbind() >= static_cast<double>(cell.cost) ? kSkillWhite
                                                                                             : kSkillRed);
    }
    // The threshold line gives the reason for waiting: not conquered, hours to open, or hours to
    // the next level. It is hidden once an upgrade is ready or nothing is left to reach.
    switch (cell.state) {
        case CellState::NotConquered:
            w.threshold->setVisible(true);
            w.threshold->setString(gamedata::getConsStr(kSkillLockedText));
            break;
        case CellState::OpenReady:
        case CellState::OpenWaiting:
            w.threshold->setVisible(true);
            w.threshold->setString(gamedata::getConsStr(kSkillOpenText, {cell.hours}));
            break;
        case CellState::UpgradeWaiting:
            w.threshold->setVisible(true);
            w.threshold->setString(gamedata::getConsStr(kSkillNextText, {cell.hours}));
            break;
        case CellState::UpgradeReady:
        case CellState::Max:
            w.threshold->setVisible(false);
            break;
    }
    // `UpgradeWaiting` gets no status picture, since its level and threshold already tell the
    // state; the two ready states show the price panel instead.
    const bool statusShown = cell.state == CellState::NotConquered || cell.state == CellState::OpenWaiting ||
                             cell.state == CellState::Max;
    w.status->setVisible(statusShown);
    w.status->loadTexture(cell.state == CellState::Max ? kMaxed : kNotOpened);
}

// Sends the request for one row and leaves `cells_` alone; the level rises only when
// `JIN_DI_SKILL_UPLV_UPDATE` comes in.
void JinDiSkill::upgrade(std::size_t index) {
    if (index >= cells_.size()) {
        return;
    }
    const Cell& cell = cells_[index];
    // The coupons are checked before the hours, so a player short of both is stopped by the price.
    if (!PlayerData::get().isGoodsEnough(RewardType::unbind, static_cast<double>(cell.cost), true) ||
        JinDiData::getTotalTime() < cell.hours) {
        return;
    }
    JinDiData::JdxlSkillUpgrade(cell.land);
}

// --- Land detail ---

void JinDiSkillInfo::init(const UIArgs& args) {
    GameUI::init(args);
    // `build` reads the land id from here; without it the window would look up land 0.
    args_ = readArgs<Args>(args);
}

void JinDiSkillInfo::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.need<engine::ui::ImageView>("//Image_landName")
        ->loadTexture(JinDiData::getLandNamePath(args_.landId));
    binder.onClick<engine::ui::Button>("//Button_close", [this] { close(); });
    const auto& detail = JinDiData::getOpenLandData();
    // Fixed when the window is built: a land with a hero in training leads to the state window, an
    // idle one to the window that sends a hero.
    const bool hero = detail && detail->wjdefineid != 0;
    binder.onClick<engine::ui::Button>("//Button_tz", [this, hero] {
        close();
        showUI(hero ? eUI::UI_XunLuoStateUI : eUI::UI_JinDiXunLuoUI);
    });
    const engine::Node::Ptr cellTemplate =
        JinDiCells::cloneTemplate(*this, JinDiCells::kCellLayout, JinDiCells::kCellNode);
    // Adds one reward cell with its name below it. A non-empty `face` replaces the icon set by
    // `fillCell`, so that must run first.
    const auto addItem = [this, &cellTemplate](engine::ui::ListView* list,
                                               const gamedata::RewardRecord& reward,
                                               const std::string& face) {
        engine::Node::Ptr cell = cellTemplate->clone();
        JinDiCells::fillCell(*this, *cell, reward, false);
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.enctype, reward.id);
        if (!face.empty()) {
            WidgetBinder parts(*this, *cell, JinDiCells::kCellNode);
            parts.need<engine::ui::ImageView>("//Image_icon")->loadTexture(face);
        }
        auto name = engine::ui::Text::create();
        name->setString(info.name);
        name->setFontSize(20);
        name->setTextColor(JinDiCells::qualityColour(info.color));
        name->setPosition(50, -15);
        cell->addChild(name);
        list->pushBackCustomItem(cell);
    };
    auto* heroes = binder.need<engine::ui::ListView>("//ListView_awHero");
    auto* items = binder.need<engine::ui::ListView>("//ListView_awItem");
    if (const JdxlRow* row = JinDiTables::landRow(args_.landId)) {
        for (const JdxlPatrolEntry& entry : row->patrolList) {
            // Heroes show their portrait, found through the partner table. An id without a row
            // passes an empty path and keeps the icon from `fillCell`.
            const auto* base = gamedata::loader().table<gamedata::PartnerBaseRow>().find(entry.id);
            addItem(heroes, {entry.patroltype, entry.id, entry.num},
                    base != nullptr ? "knight/" + std::to_string(base->faceID) + ".png" : std::string());
        }
        for (const JdxlRewardEntry& entry : row->rewardlist) {
            addItem(items, {entry.rewardtype, entry.id, entry.num}, std::string());
        }
    }
    // The open land's data may belong to a different land than the one shown, so its events count
    // only when the ids match; otherwise the window says that nothing was gathered.
    gathered_ = detail && detail->landid == args_.landId ? JinDiRules::calcReward(detail->eventlist)
                                                         : std::vector<gamedata::RewardRecord>{};
    binder.need<engine::Node>("//Text_noHs")->setVisible(gathered_.empty());
    auto* heading = binder.need<engine::ui::Text>("//Text_hasGet");
    heading->setVisible(!gathered_.empty());
    auto* list = binder.need<engine::ui::ListView>("//hasGet_list");
    if (gathered_.empty()) {
        return;
    }
    // `detail` can be dereferenced here: `gathered_` is non-empty only if it was filled from
    // `detail` above.
    const auto* base = gamedata::loader().table<gamedata::PartnerBaseRow>().find(detail->wjdefineid);
    heading->setString(gamedata::getConsStr(kGatheredText, {base != nullptr ? base->name : std::string()}));
    const engine::Node::Ptr rowTemplate =
        JinDiCells::cloneTemplate(*this, JinDiCells::kRowLayout, JinDiCells::kRowNode);
    const std::span<const gamedata::RewardRecord> all(gathered_);
    // Four rewards to a line, with the last one taking the rest: 10 rewards give lines of 4, 4 and
    // 2. The `min` keeps the last span within the list.
    for (std::size_t r = 0; r * 4 < all.size(); ++r) {
        engine::Node::Ptr line = rowTemplate->clone();
        JinDiCells::fillRow(*this, *line, all.subspan(r * 4, std::min<std::size_t>(4, all.size() - r * 4)));
        list->pushBackCustomItem(line);
    }
}
