/*
 * Draws the forging page of the equipment window and sends the forge request. updateDJ is the full
 * redraw: it reads the frame's current record and refills costs_, which the cost slots, the
 * acquire window and the affordability check share. pressForge sets waiting_ and locks the button;
 * the success event, a redraw or waitEnded clears the flag. On success the frame's data is
 * refreshed first, then its animator, if there is one, gets the old and new record, and beganAni
 * and endAni supply the page's part of the effect. build has to run before anything that uses
 * frame_ or w_.
 */
#include "app/ui/bag/EquipForgePage.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/EquipDevSkillUI.h"
#include "app/ui/bag/EquipForgePreviewUI.h"
#include "app/ui/bag/EquipForgePromotionUI.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"

#include <algorithm>

// drawPanel compares curPageIdx() with this same number, so the two have to change together.
HG_REGISTER_EQUIPDEV_PAGE(5, EquipForgePage);

namespace {

using bagShared::kOrange;
using bagShared::kShort;
using bagShared::kWhite;

// How long the promotion effect plays before the promotion window opens.
constexpr double kPromotionSeconds = 1.0;
// beganAni takes a level divisible by this as a finished stage: 10 % 5 is 0 and lights the last
// orb, 11 % 5 is 1 and does not.
constexpr std::int64_t kStageSteps = 5;

// The definition whose bonus a level shows: at the top level the pre-gold one.
std::int64_t bonusDefinition(const bag::EquipRecord& record) {
    if (EquipForgeRules::turnsGold(record.data.djlevel)) {
        return gamedata::getGoldEquipOldDefineid(record.data.defineid);
    }
    return record.data.defineid;
}

}  // namespace

// The handlers bound here read costs_ and the frame's record when they fire, not when they are
// bound, so they stay correct after the piece or its level changes.
void EquipForgePage::build(EquipDevFrame& frame, WidgetBinder& binder) {
    frame_ = &frame;
    const std::string root = "//Panel_dj/";
    const auto rows = [&](const std::string& name) {
        return Rows{binder.ref<engine::Node>(root + name),
                    binder.ref<engine::ui::Text>(root + name + "/Text_label"),
                    {binder.ref<engine::ui::Text>(root + name + "/Text_row1"),
                     binder.ref<engine::ui::Text>(root + name + "/Text_row2")}};
    };
    const auto orb = [&](std::size_t i) { return root + "Panel_orbs/Image_orb" + std::to_string(i + 1); };
    const auto costName = [&](std::size_t i) {
        return root + "Panel_cost/Panel_cost" + std::to_string(i + 1);
    };
    w_ = Widgets{
        .current = rows("Panel_cur"),
        .next = rows("Panel_next"),
        .topLabel = binder.ref<engine::Node>(root + "Text_topLabel"),
        .topDesc = binder.ref<engine::Node>(root + "Text_topDesc"),
        .costPanel = binder.ref<engine::Node>(root + "Panel_cost"),
        .costs = partsOf<Cost, 2>([&](std::size_t i) {
            const std::string name = costName(i);
            return Cost{equipdev::bindCostSlot(binder, name),
                        binder.ref<engine::Node>(name + "/Image_fragment")};
        }),
        .bottom = binder.ref<engine::Node>(root + "Panel_bottom"),
        .forge = binder.ref<engine::ui::Button>(root + "Panel_bottom/Button_dj"),
        .orbLit = refsOf<engine::Node, kOrbs>(
            [&](std::size_t i) -> engine::Node& { return binder.ref<engine::Node>(orb(i) + "/Image_lit"); }),
        .orbs = refsOf<engine::ui::ImageView, kOrbs>([&](std::size_t i) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>(orb(i));
        }),
        .lines = refsOf<engine::Node, kLines>([&](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>(root + "Panel_orbs/Image_line" + std::to_string(i + 1));
        }),
        .effect = binder.ref<engine::ui::Layout>(root + "Panel_effect"),
    };
    for (std::size_t i = 0; i < w_->costs.size(); ++i) {
        binder.onClick(costName(i) + "/Image_icon", [this, i] {
            // The slot index is captured rather than the entry, because updateDJ replaces costs_.
            // The bounds check covers a level with fewer cost entries than the two slots.
            if (i < costs_.size()) {
                const EquipForgeRules::CostEntry& entry = costs_[i];
                // A fragment passes its kind as showType with rewardType 0; other items pass
                // showType 0 and their kind as rewardType. isEnoughDJ builds its arguments the
                // same way.
                frame_->window().showUI(
                    eUI::UI_DropinfoAcquire,
                    DropinfoAcquireUI::Args{.defineid = entry.id,
                                            .showType = entry.fragment ? entry.kind : 0,
                                            .rewardType = entry.fragment ? 0 : entry.kind});
            }
        });
    }
    binder.onClick(root + "Panel_bottom/Button_dj", [this] { pressForge(); });
    binder.onClick(root + "Button_skill", [this] {
        if (const bag::EquipPtr& record = frame_->record()) {
            frame_->window().showUI(eUI::UI_EquipmentDJSkill,
                                    EquipSkillListUI::Args{.defineid = record->data.defineid,
                                                           .jllevel = record->data.jllevel,
                                                           .djlevel = record->data.djlevel});
        }
    });
    frame.window().registEvent(EVT::EQUIPMENTDEV_DJ_SUC,
                               EventHandler([this](const EventArgs&) { djSuccessEvent(); }));
}

void EquipForgePage::redraw(const bag::EquipPtr& /*record*/) {
    updateDJ();
}

// Without a record this returns before changing anything. Otherwise it also ends a wait and
// enables the button, so a call while a request is pending lets the player press again.
void EquipForgePage::updateDJ() {
    const bag::EquipPtr& record = frame_->record();
    if (!record) {
        return;
    }
    // Replaced before drawCosts and even at the top level, so clicks and isEnoughDJ do not work
    // from the costs of an earlier piece or level.
    costs_ = EquipForgeRules::getDJCost(record->data.defineid, record->data.djlevel);
    waiting_ = false;
    setForgeEnabled(true);
    const std::int64_t level = record->data.djlevel;
    drawRows(w_->current, bonusDefinition(*record), level);
    const bool top = EquipForgeRules::turnsGold(level);
    w_->next.panel->setVisible(!top);
    w_->costPanel->setVisible(!top);
    w_->bottom->setVisible(!top);
    w_->topLabel->setVisible(top);
    w_->topDesc->setVisible(top);
    if (top) {
        return;
    }
    drawRows(w_->next, record->data.defineid, level + 1);
    drawCosts();
    const EquipForgeRules::Orbs orbs = EquipForgeRules::stepOrbs(level);
    // Only the first four orbs follow the step inside the stage. The fifth stands for the stage's
    // end: it carries the next stage's element picture and stays dark until beganAni lights it.
    for (std::size_t i = 0; i < kLines; ++i) {
        w_->orbLit[i]->setVisible(orbs.lit[i]);
        w_->lines[i]->setVisible(orbs.lines[i]);
    }
    const std::int64_t stage = GlobalFun::getEquipmentDjLevel(level).first;
    w_->orbLit[kOrbs - 1]->setVisible(false);
    w_->orbs[kOrbs - 1]->loadTexture("equipment/" + EquipForgeRules::elementImage(stage + 1) + ".png");
}

// Fills at most two rows in the order the attribute map yields them and hides the rest. With one
// attribute, at ends at 1 and the last loop hides the second row.
void EquipForgePage::drawRows(const Rows& rows, std::int64_t defineid, std::int64_t level) {
    rows.label->setString(EquipForgeRules::levelLabel(level));
    std::size_t at = 0;
    for (const auto& [key, value] : itemloader::GetItemValueDJ(defineid, level)) {
        if (at >= rows.rows.size()) {
            break;
        }
        const auto [name, shown] = GlobalFun::getEveryAttrShowValue(std::string(key), value);
        rows.rows[at]->setVisible(true);
        rows.rows[at]->setString(name + ":" + "+" + shown);
        ++at;
    }
    for (; at < rows.rows.size(); ++at) {
        rows.rows[at]->setVisible(false);
    }
}

// Slot i shows costs_[i]. A slot with no entry, or whose entry asks for 0, is hidden and skipped,
// so its old contents stay out of sight.
void EquipForgePage::drawCosts() {
    for (std::size_t i = 0; i < w_->costs.size(); ++i) {
        Cost& cost = w_->costs[i];
        const bool shown = i < costs_.size() && costs_[i].num > 0;
        cost.panel->setVisible(shown);
        if (!shown) {
            continue;
        }
        const EquipForgeRules::CostEntry& entry = costs_[i];
        const auto* item = gamedata::loader().row<gamedata::CommodityRow>(entry.id);
        const std::int64_t quality = item != nullptr ? item->color : 1;
        const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
        cost.name->setString(item != nullptr ? item->name : std::string());
        cost.name->setTextColor({colour.r, colour.g, colour.b, 255});
        cost.icon->loadTexture(GlobalFun::getItemIcon(std::to_string(entry.id)));
        // Quality counts from 1, the background table from 0. The clamp keeps the index within 0
        // to 7: quality 5 gives 4, quality 0 gives 0 and quality 12 gives 7.
        cost.back->loadTexture(std::string(
            GlobaVar::icon_equip_bg[static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, 8) - 1)]));
        GlobalFun::setFrameImg(cost.frame, quality, std::nullopt);
        cost.fragmentMark->setVisible(entry.fragment);
        const double held = EquipForgeRules::heldOf(entry);
        // The held amount is cut to a whole number for display, while the colour below compares
        // the uncut value. Holding 3 of 5 reads "3/5" in the short colour.
        cost.count->setString(std::to_string(static_cast<std::int64_t>(held)) + "/" +
                              std::to_string(entry.num));
        cost.count->setTextColor(held >= static_cast<double>(entry.num) ? kWhite : kShort);
    }
}

// Not a pure query: the first entry the player is short of opens the acquire window, and later
// entries are not looked at. An empty cost list counts as not enough, so pressForge then sends
// nothing.
bool EquipForgePage::isEnoughDJ() {
    if (costs_.empty()) {
        return false;
    }
    for (const EquipForgeRules::CostEntry& entry : costs_) {
        if (EquipForgeRules::heldOf(entry) < static_cast<double>(entry.num)) {
            frame_->window().showUI(eUI::UI_DropinfoAcquire,
                                    DropinfoAcquireUI::Args{.defineid = entry.id,
                                                            .showType = entry.fragment ? entry.kind : 0,
                                                            .rewardType = entry.fragment ? 0 : entry.kind});
            return false;
        }
    }
    return true;
}

// waiting_ is tested first, so a press during a wait neither opens the acquire window nor sends a
// second request.
void EquipForgePage::pressForge() {
    if (waiting_ || !isEnoughDJ()) {
        return;
    }
    waiting_ = true;
    setForgeEnabled(false);
    sendMsg_EquipDuanJin(frame_->uuid());
}

// Does nothing once the wait is over, so a late call leaves the button as it is.
void EquipForgePage::waitEnded() {
    // The layer's time-out ended the wait without the equipment-list update: the button comes back.
    if (waiting_) {
        waiting_ = false;
        setForgeEnabled(true);
    }
}

void EquipForgePage::setForgeEnabled(bool enabled) {
    w_->forge->setEnabled(enabled);
    w_->forge->setBright(enabled);
}

bool EquipForgePage::forgeEnabled() const {
    return w_->forge->isEnabled();
}

// Clearing waiting_ does not enable the button by itself; that comes with the next updateDJ.
void EquipForgePage::djSuccessEvent() {
    waiting_ = false;
    // Copying the pointer keeps the old record alive through updateData, which may put another one
    // in the frame. A reference would then show the new level on both sides of the comparison.
    const bag::EquipPtr before = frame_->record();
    frame_->updateData();
    frame_->updateAttr();
    const bag::EquipPtr& after = frame_->record();
    if (!before || !after) {
        return;
    }
    std::vector<AttrTipsUI_new::TextData> texts;
    texts.push_back(AttrTipsUI_new::makeTextData(
        1, nullptr, AttrTipsUI_new::makeTextInfo("锻金成功", kOrange, 25), "suc"));
    std::size_t at = 0;
    for (const auto& [key, gain] :
         EquipForgeRules::forgingGains(after->data.defineid, before->data.djlevel, after->data.djlevel)) {
        if (at >= w_->current.rows.size()) {
            break;
        }
        const auto [name, shown] = GlobalFun::getEveryAttrShowValue(std::string(key), gain);
        // endAni names its rolling numbers with the same "row1", "row2" tags, so both places have
        // to build them alike.
        texts.push_back(AttrTipsUI_new::makeTextData(1, w_->current.rows[at],
                                                     AttrTipsUI_new::makeTextInfo(name + "+" + shown),
                                                     "row" + std::to_string(at + 1)));
        ++at;
    }
    if (AttrTipsUI_new* animator = frame_->animator("dj")) {
        animator->setTextData(std::move(texts));
        animator->startUp(before, after);
    } else {
        updateDJ();
    }
}

// A level inside a stage returns at once. A finished stage lights the fifth orb and the last line,
// and only the top level goes on to the gold look and the delayed promote call.
void EquipForgePage::beganAni(const bag::EquipPtr& /*before*/, const bag::EquipPtr& after) {
    if (!after || after->data.djlevel % kStageSteps != 0) {
        return;
    }
    w_->orbLit[kOrbs - 1]->setVisible(true);
    w_->lines[kLines - 1]->setVisible(true);
    if (!EquipForgeRules::turnsGold(after->data.djlevel)) {
        return;
    }
    // The gold look, touches blocked while the promotion effect plays, then the promotion window.
    frame_->redrawPanels();
    if (frame_->isWorn()) {
        frame_->updateCurEquipIconAttr();
    }
    frame_->setClickBlocker(true);
    const bag::EquipPtr record = after;
    w_->effect->scheduleOnce([this, record] { promote(); }, kPromotionSeconds);
}

// The animator is stopped first, so its effects are not still playing on the rows that updateDJ
// redraws. The window gets the frame's record as it is now, not the one beganAni was given.
void EquipForgePage::promote() {
    if (AttrTipsUI_new* animator = frame_->animator("dj")) {
        animator->stopAllAni();
    }
    updateDJ();
    if (const bag::EquipPtr& record = frame_->record()) {
        frame_->window().showUI(eUI::UI_EquipmentDJShengPing,
                                EquipmentDJResult::Args{.record = record, .uuid = {}});
    }
}

// Describes the number roll for the attributes that rose; the others get no entry. Both levels are
// looked up with the new record's id, so only the level differs. A bonus that grows from 100 to
// 120 rolls between those values with the format "+%s" and a rate amount of 20.
std::optional<AttrTipsRollData> EquipForgePage::endAni(const bag::EquipPtr& before,
                                                       const bag::EquipPtr& after) {
    if (!before || !after) {
        return std::nullopt;
    }
    AttrTipsRollData roll;
    const gamedata::AttrMap old = itemloader::GetItemValueDJ(after->data.defineid, before->data.djlevel);
    std::size_t at = 0;
    for (const auto& [key, value] : itemloader::GetItemValueDJ(after->data.defineid, after->data.djlevel)) {
        const std::string name(key);
        // The counter also moves past attributes that did not rise, so a tag names the attribute's
        // place in the map: if only the second one rises, its tag is "row2".
        const std::string tag = "row" + std::to_string(++at);
        if (value > gamedata::attribute(old, name)) {
            roll.formats[tag] = "+%s";
            roll.from[tag] = gamedata::attribute(old, name);
            roll.to[tag] = value;
            roll.rates[tag] = AttrTipsRollData::Rate{name, value - gamedata::attribute(old, name)};
        }
    }
    return roll;
}

void EquipForgePage::updatePage(const bag::EquipPtr& /*record*/) {
    updateDJ();
}

engine::FiniteTimeActionPtr EquipForgePage::getAction(const std::string& lineTag) {
    return equipdev::risingNote(lineTag, "suc");
}

// Unlike endAni, each record is looked up with its own id, so a change of definition counts in the
// difference too.
EquipDevAttrDiff EquipForgePage::calSubAttr(const bag::EquipPtr& before, const bag::EquipPtr& after) {
    return equipdev::attrDiff(before, after, [](const bag::EquipRecord& record) {
        return itemloader::GetItemValueDJ(record.data.defineid, record.data.djlevel);
    });
}

// Entries of destroyed panels are dropped first, so the list does not keep growing as panels are
// remade. The weak pointer leaves a panel's lifetime to its owner.
void EquipForgePage::panelMade(engine::Node& panel, WidgetBinder& binder) {
    std::erase_if(panels_, [](const PanelRing& each) { return each.panel.expired(); });
    panels_.push_back({.panel = panel.sharedPtr(),
                       .ring = binder.ref<engine::Node>("Panel_djBall"),
                       .balls = partsOf<Ball, kBalls>([&](std::size_t i) {
                           const std::string name = "Panel_djBall/Image_ball" + std::to_string(i + 1);
                           return Ball{.ball = binder.ref<engine::ui::ImageView>(name),
                                       .lit = binder.ref<engine::Node>(name + "/Image_lit")};
                       })});
}

// Finds the ring by the panel's address; an expired entry locks to null and cannot match. With an
// unbound panel or no record, nothing is redrawn.
void EquipForgePage::drawPanel(engine::Node& panel, const bag::EquipPtr& record) {
    const auto bound = std::ranges::find_if(
        panels_, [&panel](const PanelRing& each) { return each.panel.lock().get() == &panel; });
    if (bound == panels_.end() || !record) {
        return;
    }
    bound->ring->setVisible(frame_->curPageIdx() == 5);
    const std::vector<EquipForgeRules::Ball> balls = EquipForgeRules::elementRing(record->data.djlevel);
    for (std::size_t i = 0; i < kBalls && i < balls.size(); ++i) {
        const Ball& ball = bound->balls[i];
        const std::string image = EquipForgeRules::elementImage(balls[i].stage);
        ball.ball->loadTexture("equipment/" + image + ".png");
        ball.ball->setColor(balls[i].grey ? engine::Color3B{128, 128, 128} : engine::Color3B{255, 255, 255});
        ball.lit->setVisible(balls[i].lit);
    }
}

void EquipForgePage::pictureTapped(const bag::EquipPtr& record) {
    if (record) {
        frame_->window().showUI(eUI::UI_EquipmentDJYulan,
                                EquipmentDJYuLan::Args{.record = record, .uuid = {}});
    }
}
