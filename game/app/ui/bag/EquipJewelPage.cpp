/*
 * Shows the jewel state of the frame's current equipment, sends improve requests and plays out the
 * replies. updateDataCl redraws the whole page from the record and fills the cost list that a
 * press checks before sending. A reply enters at clBackEvent, which keeps the old record,
 * refreshes the frame and goes on to temperNext or addExpAction; both finish through timers and
 * usually end in clSuccessEff. While that runs clAni_ holds back new presses, and the run_ number
 * lets timers started before a reset or stop drop out. build must come first, since the other
 * steps use the widgets it binds.
 */
#include "app/ui/bag/EquipJewelPage.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/EquipForgeRules.h"
#include "app/ui/bag/EquipJewelTalentUI.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/knight/Knight.h"

#include "engine/base/Log.h"

#include <cmath>

// drawPanel compares the frame's page index with this same 4 before it shows the holes, so the two
// numbers have to change together.
HG_REGISTER_EQUIPDEV_PAGE(4, EquipJewelPage);

namespace {

using bagShared::kOrange;
using bagShared::kShort;
using bagShared::kWhite;

// The pager panel has a hole group for each hole count from 4 to 6.
constexpr std::size_t kFewestHoles = 4;
constexpr double kEffectDelay = 0.05;
constexpr double kRaiseDelay = 0.1;
// Longer than the other two delays together (0.05 + 0.1 = 0.15), so a single temper unlocks only
// after its hole has been raised.
constexpr double kUnlockDelay = 0.2;
constexpr engine::Color3B kStageRed{215, 15, 15};

std::string stageText(const char* prefix, std::int64_t stage) {
    return prefix + std::to_string(stage) + "阶";
}

// Null when the record has no definition row or the lookup finds no jewel config; callers have to
// test for it.
const bag::EquipJewelRow* jewelRowOf(const bag::EquipRecord& record) {
    return record.row == nullptr ? nullptr : itemloader::GetEquipJewelCfg(record.row->pos, record.row->color);
}

}  // namespace

void EquipJewelPage::build(EquipDevFrame& frame, WidgetBinder& binder) {
    // Only the address is kept, and the click handlers and timers read it later, so the frame has
    // to outlive their use.
    frame_ = &frame;
    const std::string root = "//Panel_cl/";
    const auto attrPanel = [&](const std::string& name) {
        return AttrPanel{.panel = binder.ref<engine::Node>(name),
                         .stage = binder.ref<engine::ui::Text>(name + "/Text_stage"),
                         .row1 = binder.ref<engine::ui::Text>(name + "/Text_row1"),
                         .row2 = binder.ref<engine::ui::Text>(name + "/Text_row2")};
    };
    // Slots count from 0 but the widgets from 1: slot 0 is Panel_cost1.
    const auto costName = [&](std::size_t i) {
        return root + "Panel_cost/Panel_cost" + std::to_string(i + 1);
    };
    w_ = Widgets{
        .nextGainTitle = binder.ref<engine::ui::Text>(root + "Text_nextGainTitle"),
        .nextGain = binder.ref<engine::ui::Text>(root + "Text_nextGain"),
        .bar = binder.ref<engine::ui::LoadingBar>(root + "LoadingBar_adv"),
        .barText = binder.ref<engine::ui::Text>(root + "Text_adv"),
        .topTip = binder.ref<engine::Node>(root + "Text_topTip"),
        .costPanel = binder.ref<engine::Node>(root + "Panel_cost"),
        .costs = partsOf<Cost, 2>([&](std::size_t i) { return equipdev::bindCostSlot(binder, costName(i)); }),
        .main = binder.ref<engine::ui::Button>(root + "Button_cl"),
        .second = binder.ref<engine::ui::Button>(root + "Button_cl5"),
        .effect = binder.ref<engine::ui::Layout>(root + "Panel_effect"),
        .left = attrPanel("//Panel_clAttr/Panel_left"),
        .right = attrPanel("//Panel_clAttr/Panel_right"),
        .topStage = binder.ref<engine::Node>("//Panel_clAttr/Text_topStage"),
    };
    for (std::size_t i = 0; i < w_->costs.size(); ++i) {
        binder.onClick(costName(i) + "/Image_icon", [this, i] {
            // The two slots are fixed while the cost list changes with each redraw, so the index
            // is checked at the moment of the click.
            if (i >= costList_.size()) {
                return;
            }
            if (AttrTipsUI_new* animator = frame_->animator("cl")) {
                animator->stopAllAni();
            }
            // The auto run and the locks are dropped before the window opens, so the page is idle
            // and its buttons work when the player returns.
            stopAutoCl();
            clAni_ = false;
            updateLevelAction_ = false;
            frame_->window().showUI(
                eUI::UI_DropinfoAcquire,
                DropinfoAcquireUI::Args{
                    .defineid = costList_[i].DefineID, .showType = 0, .rewardType = costList_[i].RewardType});
        });
    }
    binder.onClick(root + "Button_cl", [this] { pressMain(); });
    binder.onClick(root + "Button_cl5", [this] { pressSecond(); });
    binder.onClick(root + "Button_help", [] { GlobalFun::showHelp(kHelpId); });
    binder.onClick(root + "Button_talent", [this] {
        if (frame_->record()) {
            frame_->window().showUI(eUI::UI_EquimentJewel,
                                    EquipmentJewelTian::Args{.record = frame_->record(), .uuid = {}});
        }
    });
    frame.window().registEvent([this](const evt::EQUIPJEWEL_IMPROVE& event) { clBackEvent(event.reply); });
}

void EquipJewelPage::redraw(const bag::EquipPtr& /*record*/) {
    ClinitData();
}

void EquipJewelPage::ClinitData() {
    // Timers started earlier hold the old number and will do nothing, so they can't write an
    // earlier piece's progress over the new one.
    ++run_;
    auto_ = false;
    clAni_ = false;
    updateLevelAction_ = false;
    // Just a starting value: updateDataCl derives the real mode once it has a record with a jewel
    // row.
    mode_ = EquipJewelRules::Mode::temper;
    setButtons(true);
    updateDataCl(frame_->record());
}

// Does the same reset as ClinitData but draws nothing. stopAutoCl also gives the buttons back, so
// a stopped auto advance doesn't leave the main one disabled.
void EquipJewelPage::stop() {
    ++run_;
    stopAutoCl();
    clAni_ = false;
    updateLevelAction_ = false;
}

void EquipJewelPage::setButtons(bool enabled) {
    for (engine::ui::Button* button : {w_->main, w_->second}) {
        button->setEnabled(enabled);
        button->setBright(enabled);
    }
}

void EquipJewelPage::updateDataCl(const bag::EquipPtr& record) {
    // Without a record, a definition or a jewel config the page keeps what it last showed, cost
    // list included.
    if (!record || record->row == nullptr) {
        return;
    }
    const bag::EquipJewelRow* row = jewelRowOf(*record);
    if (row == nullptr) {
        return;
    }
    const pkt::EquipJewelData& jewel = record->data.jewel;
    // mode_ still holds the mode of the previous draw here, so this has to stay above the
    // assignment below. It releases the lock after a multiple temper or an advance; a single
    // temper is unlocked by its own timer in temperNext.
    if (isClButton5_ || mode_ == EquipJewelRules::Mode::advance) {
        clAni_ = false;
    }
    mode_ = EquipJewelRules::modeOf(jewel);
    const bool advance = mode_ == EquipJewelRules::Mode::advance;
    w_->main->loadTextureNormal(advance ? "equipment/jinjie.png" : "equipment/cuilian.png");
    // In advance mode the picture follows auto_, so a redraw in the middle of an auto run keeps
    // showing the stop button.
    w_->second->loadTextureNormal(!advance ? "equipment/cuilianwuci.png"
                                  : auto_  ? "equipment/tingzhia.png"
                                           : "equipment/zidongjinjie.png");
    // Holes count from 1: with 0 tempers done in this round, hole 1 is next. This and mode_ must
    // be set before drawHoles, which reads both to place the selection mark.
    curLevelIndex_ = static_cast<std::int64_t>(jewel.quenchcount) + 1;
    // The pager owns the panel and may have dropped it, in which case only the holes are skipped.
    if (const auto panel = currentPanel_.lock()) {
        if (const PanelHoles* holes = holesOf(*panel)) {
            drawHoles(*holes, *record, true);
        }
    }
    drawAttrs(w_->left, itemloader::GetEquipJewelAttr(*record));
    w_->left.stage->setString(stageText("当前", jewel.upgradelevel));
    w_->right.stage->setString(stageText("升至", jewel.upgradelevel + 1));
    const bag::JewelUpgrade* next = EquipJewelRules::nextStage(*row, jewel.upgradelevel);
    w_->right.panel->setVisible(next != nullptr);
    w_->topStage->setVisible(next == nullptr);
    if (next != nullptr) {
        gamedata::AttrMap preview;
        // The extra attributes add up over the stages, while Attr is taken from the next stage
        // alone. At stage 2 the loop adds the extras of stages 0, 1, 2 and 3. It reads one stage
        // ahead, so it belongs inside the check that there is a next one.
        for (std::int64_t stage = 0; stage <= jewel.upgradelevel + 1; ++stage) {
            gamedata::addAttributes(preview, row->Upgrade[static_cast<std::size_t>(stage)].ExtraAttr);
        }
        gamedata::addAttributes(preview, next->Attr);
        drawAttrs(w_->right, preview);
        // Kept for the replies, as clBackEvent and addExpAction measure progress against it. At
        // the last stage it isn't updated.
        needed_ = next->UpgradeMaxExp;
        w_->topTip->setVisible(false);
        w_->main->setVisible(true);
        w_->second->setVisible(true);
        w_->bar->setVisible(advance);
        w_->barText->setVisible(advance);
        const double percent = needed_ > 0 ? jewel.upgradeexp / needed_ * 100 : 0;
        w_->bar->setPercent(static_cast<float>(percent));
        // The cast cuts off the fraction: 37.5 shows as 37.
        w_->barText->setString(std::to_string(static_cast<std::int64_t>(percent)));
    } else {
        w_->bar->setVisible(false);
        w_->barText->setVisible(false);
        w_->main->setVisible(false);
        w_->second->setVisible(false);
        w_->topTip->setVisible(true);
        // drawHoles has just made the labels visible again, so hiding them has to come after it.
        for (Hole& hole : holes_) {
            hole.select->setVisible(false);
            hole.label->setVisible(false);
        }
    }
    // Cleared first because the loop below may not run, and an old gain would then stay on screen.
    w_->nextGainTitle->setString("");
    w_->nextGain->setString("");
    const bag::JewelUpgrade& current =
        row->Upgrade[std::min<std::size_t>(jewel.upgradelevel, row->Upgrade.size() - 1)];
    // A temper level past the list means this stage has no further gain to announce. When a level
    // has several attributes, the last one is shown.
    if (jewel.quenchlevel < current.Quenching.size()) {
        for (const auto& [key, value] : current.Quenching[jewel.quenchlevel].Attr) {
            const auto [name, shown] = GlobalFun::getEveryAttrShowValue(std::string(key), value);
            w_->nextGainTitle->setString(name);
            w_->nextGain->setString("+" + shown);
        }
    }
    // Renewed on each full redraw, because the affordability check and the icon clicks read this
    // copy and not the record.
    costList_ = EquipJewelRules::costList(*row, jewel);
    drawCosts();
}

void EquipJewelPage::drawAttrs(const AttrPanel& panel, const gamedata::AttrMap& attributes) {
    panel.row1->setString("");
    panel.row2->setString("");
    // Percent attributes go to the second row and others to the first. A row holds one text, so a
    // later attribute of the same sort replaces the earlier one.
    for (const auto& [key, value] : attributes) {
        const std::string name(key);
        const auto [title, shown] = GlobalFun::getEveryAttrShowValue(name, value);
        (GlobalFun::isPercentAttr(name) ? panel.row2 : panel.row1)->setString(title + ":  +" + shown);
    }
}

void EquipJewelPage::drawCosts() {
    // An empty list hides the whole panel, and the loop then hides the single slots as well.
    w_->costPanel->setVisible(!costList_.empty());
    for (std::size_t i = 0; i < w_->costs.size(); ++i) {
        Cost& cost = w_->costs[i];
        cost.panel->setVisible(i < costList_.size());
        if (i >= costList_.size()) {
            continue;
        }
        const gamedata::RewardEntry& entry = costList_[i];
        const auto* item = gamedata::loader().row<gamedata::CommodityRow>(entry.DefineID);
        // An item missing from the table is drawn with quality 1 and an empty name.
        const std::int64_t quality = item != nullptr ? item->color : 1;
        const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
        cost.name->setString(item != nullptr ? item->name : std::string());
        cost.name->setTextColor({colour.r, colour.g, colour.b, 255});
        cost.icon->loadTexture(GlobalFun::getItemIcon(std::to_string(entry.DefineID)));
        // The clamp keeps the index within 0 to 7: quality 0 uses the first background and quality
        // 12 the eighth.
        cost.back->loadTexture(std::string(
            GlobaVar::icon_equip_bg[static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, 8) - 1)]));
        GlobalFun::setFrameImg(cost.frame, quality, std::nullopt);
        const double held = EquipForgeRules::heldOf({entry.DefineID, entry.RewardType, entry.Count, false});
        cost.count->setString(std::to_string(static_cast<std::int64_t>(held)) + "/" +
                              std::to_string(entry.Count));
        cost.count->setTextColor(held >= static_cast<double>(entry.Count) ? kWhite : kShort);
    }
}

// More than a test: at the first cost that falls short it opens the window for that item and stops
// looking, so one press opens at most one window. An empty list counts as not enough, which means
// no request goes out when there is nothing to pay for.
bool EquipJewelPage::isCostEnough() {
    if (costList_.empty()) {
        return false;
    }
    for (const gamedata::RewardEntry& entry : costList_) {
        if (EquipForgeRules::heldOf({entry.DefineID, entry.RewardType, entry.Count, false}) <
            static_cast<double>(entry.Count)) {
            frame_->window().showUI(
                eUI::UI_DropinfoAcquire,
                DropinfoAcquireUI::Args{
                    .defineid = entry.DefineID, .showType = 0, .rewardType = entry.RewardType});
            return false;
        }
    }
    return true;
}

// Only sends. The record and the display change when the reply reaches clBackEvent.
void EquipJewelPage::sendTimes(std::int64_t times) {
    sendMsg_EquipJewelImprove(frame_->uuid(), times);
}

void EquipJewelPage::pressMain() {
    if (clAni_ || updateLevelAction_) {
        return;
    }
    // Has to be cleared before the request, because temperNext reads it to decide whether its
    // timer may release the lock.
    isClButton5_ = false;
    if (isCostEnough()) {
        sendTimes(1);
    }
}

// One button with two jobs: in temper mode it sends several tempers in one request, in advance
// mode it switches the auto run on and off.
void EquipJewelPage::pressSecond() {
    const bag::EquipPtr& record = frame_->record();
    if (!record) {
        return;
    }
    if (mode_ == EquipJewelRules::Mode::temper) {
        if (clAni_ || updateLevelAction_) {
            return;
        }
        // Keeps clAni_ set through the whole chain of holes; the next updateDataCl releases it.
        isClButton5_ = true;
        const bag::EquipJewelRow* row = jewelRowOf(*record);
        // The number of tempers is worked out from the hole count and the progress in the record.
        // Without a jewel row it is 0 and nothing is sent.
        const std::int64_t count =
            row == nullptr ? 0
                           : EquipJewelRules::getClCount(row->HoleCount, record->data.jewel.quenchlevel,
                                                         record->data.jewel.quenchcount);
        if (isCostEnough() && count > 0) {
            sendTimes(count);
        }
        return;
    }
    // Starting an auto run has to wait for the current animation, but stopping one is accepted at
    // any time.
    if (!auto_ && clAni_) {
        return;
    }
    // The main button is off while the auto run lasts, so single requests don't mix with it. The
    // branch for stopping turns it on again.
    w_->main->setEnabled(false);
    w_->main->setBright(false);
    auto_ = !auto_;
    w_->second->loadTextureNormal(auto_ ? "equipment/tingzhia.png" : "equipment/zidongjinjie.png");
    if (auto_) {
        autoCl();
    } else {
        w_->main->setEnabled(true);
        w_->main->setBright(true);
    }
}

// One round of the auto advance. It sends a single request; the reply goes through clBackEvent to
// addExpAction, whose timer calls this again while auto_ is set. The loop ends when a cost falls
// short, a stage is gained, a reply brings no progress or the player stops it.
void EquipJewelPage::autoCl() {
    if (isCostEnough()) {
        sendTimes(1);
    } else {
        stopAutoCl();
    }
}

// Can be called with no auto run going. It cancels no timer: a pending one finds auto_ false and
// sends nothing more.
void EquipJewelPage::stopAutoCl() {
    auto_ = false;
    // In temper mode this button carries a different picture, which must not be replaced by the
    // auto advance one.
    if (mode_ == EquipJewelRules::Mode::advance) {
        w_->second->loadTextureNormal("equipment/zidongjinjie.png");
    }
    setButtons(true);
}

void EquipJewelPage::clBackEvent(const pkt::S2C_EquipJewelImprove& reply) {
    if (!EquipJewelRules::replyCounts(reply)) {
        return;
    }
    clAni_ = true;
    // Must be taken before updateData, as the old record is what the mode, the progress and the
    // attribute gains are measured against.
    oldData_ = frame_->record();
    frame_->updateData();
    frame_->updateAttr();
    const bag::EquipPtr& record = frame_->record();
    if (!oldData_ || !record) {
        return;
    }
    const pkt::EquipJewelData& before = oldData_->data.jewel;
    const pkt::EquipJewelData& after = record->data.jewel;
    // The old record decides, because the last temper may already have moved the piece into
    // advance mode while the animation to play is still that of a temper.
    if (EquipJewelRules::modeOf(before) == EquipJewelRules::Mode::temper) {
        const bag::EquipJewelRow* row = jewelRowOf(*record);
        const std::int64_t holes = row != nullptr ? row->HoleCount : 0;
        raised_.clear();
        // curLevelIndex_ still names the hole that was next before this reply, so it is the
        // starting point for the holes to play.
        temperNext(EquipJewelRules::temperedHoles(curLevelIndex_, reply.times, holes), 0);
        return;
    }
    const bool risen = after.upgradelevel > before.upgradelevel;
    const double gain = EquipJewelRules::advanceGain(before.upgradeexp, after.upgradeexp, needed_, risen);
    // A gained stage ends the auto run here, before the timer in addExpAction is set.
    if (risen) {
        stopAutoCl();
        if (frame_->isWorn()) {
            frame_->updateCurEquipIconAttr();
        }
    }
    addExpAction(gain, risen);
}

// Plays the holes one after another by scheduling itself. With order {3, 4} it marks hole 3,
// raises it after 0.15, marks hole 4, raises that 0.15 later, and then ends. The list is passed by
// value because each timer needs a copy that survives the call that made it.
void EquipJewelPage::temperNext(std::vector<std::int64_t> order, std::size_t at) {
    if (at >= order.size()) {
        if (const bag::EquipPtr& record = frame_->record()) {
            // Brings the next hole in line with the new record before the closing effect.
            curLevelIndex_ = static_cast<std::int64_t>(record->data.jewel.quenchcount) + 1;
        }
        clSuccessEff();
        return;
    }
    const std::int64_t hole = order[at];
    for (Hole& each : holes_) {
        each.select->setVisible(false);
    }
    // A hole number of 0 would wrap to the largest index and fail the bounds check below, so
    // nothing is marked.
    const std::size_t index = static_cast<std::size_t>(hole - 1);
    if (index < holes_.size()) {
        holes_[index].select->setVisible(true);
    }
    // Copied so that the timers can compare the number at their start with the one at the time
    // they fire.
    const std::uint64_t run = run_;
    w_->effect->scheduleOnce(
        [this, run] {
            // Releases a single temper only. For several in one request this timer fires once per
            // hole, and unlocking here would let presses in before the last hole is done.
            if (run == run_ && !isClButton5_) {
                clAni_ = false;
            }
        },
        kUnlockDelay);
    w_->effect->scheduleOnce(
        [this, run, index, order = std::move(order), at] {
            if (run != run_) {
                return;
            }
            raised_.push_back(static_cast<std::int64_t>(index) + 1);
            if (index < holes_.size()) {
                Hole& raised = holes_[index];
                // Raises only the drawn level, capped at the maximum, so that the number moves
                // with the effect. The next redraw replaces it with the level from the record.
                raised.level = std::min(raised.level + 1, EquipJewelRules::kMaxTemperLevel);
                raised.label->setString(std::to_string(raised.level) + "/" +
                                        std::to_string(EquipJewelRules::kMaxTemperLevel));
            }
            temperNext(order, at + 1);
        },
        kEffectDelay + kRaiseDelay);
}

// Fills the bar at once, then leaves a short pause before the redraw, or before the closing effect
// if a stage was gained.
void EquipJewelPage::addExpAction(double gain, bool risen) {
    if (gain <= 0) {
        // Nothing to show, but the reply's lock must go, or the advance button stayed dead with no word; an
        // auto advance that gains nothing would only spend, so it ends.
        engine::log::info("EquipJewelPage: an advance reply without progress");
        stopAutoCl();
        // This redraw is what clears clAni_, since mode_ is advance at this point.
        updateDataCl(frame_->record());
        return;
    }
    const bag::EquipPtr& record = frame_->record();
    // After a gained stage the experience already belongs to the new stage, so the bar is shown
    // full instead of at that value. The check on needed_ avoids dividing by zero.
    const double percent = risen || needed_ <= 0 ? 100 : record->data.jewel.upgradeexp / needed_ * 100;
    w_->bar->setPercent(static_cast<float>(percent));
    w_->barText->setString(std::to_string(static_cast<std::int64_t>(percent)));
    const std::uint64_t run = run_;
    w_->effect->scheduleOnce(
        [this, run, risen] {
            if (run != run_) {
                return;
            }
            // Leaves before the auto check, so a gained stage never sends another request from
            // here.
            if (risen) {
                clSuccessEff();
                clAni_ = false;
                updateLevelAction_ = false;
                return;
            }
            // Must come before autoCl: the cost check reads the list that this redraw renews, and
            // without it the auto run would compare against old costs.
            updateDataCl(frame_->record());
            if (auto_) {
                autoCl();
            }
        },
        0.3);
    // The progress text pops up over the page for a moment.
    auto text = engine::ui::Text::create();
    text->setString("进阶值+" +
                    std::to_string(static_cast<std::int64_t>(needed_ > 0 ? gain / needed_ * 100 : 0)) + "%");
    text->setFontSize(24);
    text->setPosition(w_->effect->getContentSize().width / 2, w_->effect->getContentSize().height / 2);
    w_->effect->addChild(text);
    // The timer sits on the text itself and holds it weakly. A strong pointer would make the text
    // keep itself alive through its own timer.
    text->scheduleOnce(
        [weak = std::weak_ptr<engine::Node>(text)] {
            if (const auto shown = weak.lock()) {
                shown->removeFromParent();
            }
        },
        0.3);
}

// Gathers the floating texts in a fixed order, with the resonance first, then the result and then
// the attribute gains, and hands them to the animator together with both records.
void EquipJewelPage::clSuccessEff() {
    const bag::EquipPtr& record = frame_->record();
    if (!oldData_ || !record) {
        return;
    }
    std::vector<AttrTipsUI_new::TextData> texts;
    // The wearer's temper resonance, when this change raised it, comes first and stays in place.
    if (frame_->isWorn()) {
        const auto& rose = knight::masterRisen();
        if (const auto found = rose.find(kMasterCategory); found != rose.end() && found->second > 0) {
            for (const GlobalFun::TipEntry& tip :
                 GlobalFun::getStrengthMaterTips(knight::masterOperateData(), kMasterCategory)) {
                texts.push_back(AttrTipsUI_new::makeTextData(
                    tip.style == 2 ? 2 : 1, nullptr,
                    AttrTipsUI_new::makeTextInfo(tip.text, {255, 255, 255}, 24), "master"));
            }
        }
    }
    // Judged by the old record, like the choice in clBackEvent, so a temper that completes the
    // round still reads as a temper.
    if (EquipJewelRules::modeOf(oldData_->data.jewel) == EquipJewelRules::Mode::temper) {
        texts.push_back(AttrTipsUI_new::makeTextData(
            1, w_->left.stage, AttrTipsUI_new::makeTextInfo("淬炼成功", kOrange, 25), "suc"));
    } else if (record->data.jewel.upgradelevel > oldData_->data.jewel.upgradelevel) {
        stopAutoCl();
        texts.push_back(AttrTipsUI_new::makeTextData(
            1, nullptr,
            AttrTipsUI_new::makeTextInfo(stageText("进阶至", record->data.jewel.upgradelevel), kStageRed, 25),
            "stage"));
    }
    const EquipDevAttrDiff diff = calSubAttr(oldData_, record);
    for (const auto& [key, gain] : diff.diff) {
        // Only increases get a text; an unchanged or lowered attribute is left out.
        if (gain <= 0) {
            continue;
        }
        const std::string name(key);
        const auto [title, shown] = GlobalFun::getEveryAttrShowValue(name, gain);
        // The tags row1 and row2 are the same ones endAni fills in, so a renamed tag has to change
        // in both places.
        texts.push_back(
            AttrTipsUI_new::makeTextData(1, GlobalFun::isPercentAttr(name) ? w_->left.row2 : w_->left.row1,
                                         AttrTipsUI_new::makeTextInfo(title + "+" + shown),
                                         GlobalFun::isPercentAttr(name) ? "row2" : "row1"));
    }
    // A frame without this animator shows no texts, and startUp isn't called.
    if (AttrTipsUI_new* animator = frame_->animator("cl")) {
        animator->setTextData(std::move(texts));
        animator->startUp(oldData_, record);
    }
}

// Describes how the two attribute rows roll from the old to the new value. If an attribute goes
// from 120 to 150, its tag gets from 120, to 150 and a rate of 30. Two raised attributes of the
// same sort share a tag, and the later one wins. Without both records there is nothing to roll.
std::optional<AttrTipsRollData> EquipJewelPage::endAni(const bag::EquipPtr& before,
                                                       const bag::EquipPtr& after) {
    if (!before || !after) {
        return std::nullopt;
    }
    AttrTipsRollData roll;
    const EquipDevAttrDiff diff = calSubAttr(before, after);
    for (const auto& [key, gain] : diff.diff) {
        if (gain <= 0) {
            continue;
        }
        const std::string name(key);
        const std::string tag = GlobalFun::isPercentAttr(name) ? "row2" : "row1";
        roll.formats[tag] = "+%s";
        roll.from[tag] = gamedata::attribute(diff.before, name);
        roll.to[tag] = gamedata::attribute(diff.after, name);
        // Reads the two values stored just above, so it has to come after them.
        roll.rates[tag] = AttrTipsRollData::Rate{name, roll.to[tag] - roll.from[tag]};
    }
    return roll;
}

// Ignores its argument and draws the record the frame holds now. Unlike redraw it resets nothing,
// so an auto run goes on.
void EquipJewelPage::updatePage(const bag::EquipPtr& /*record*/) {
    updateDataCl(frame_->record());
}

// Returns both full attribute maps along with the differences, because endAni needs the totals as
// well. Differences are taken over the new attributes, so one found only in the old record has no
// entry. If either record is missing, all three maps are empty and the callers' loops do nothing.
EquipDevAttrDiff EquipJewelPage::calSubAttr(const bag::EquipPtr& before, const bag::EquipPtr& after) {
    EquipDevAttrDiff diff;
    if (!before || !after) {
        return diff;
    }
    diff.before = itemloader::GetEquipJewelAttr(*before);
    diff.after = itemloader::GetEquipJewelAttr(*after);
    for (const auto& [key, value] : diff.after) {
        diff.diff[key] = value - gamedata::attribute(diff.before, key);
    }
    return diff;
}

void EquipJewelPage::panelMade(engine::Node& panel, WidgetBinder& binder) {
    // Entries of destroyed panels are cleared whenever a new one is made, so the list doesn't grow
    // as the pager rebuilds its panels.
    std::erase_if(panels_, [](const PanelHoles& each) { return each.panel.expired(); });
    const auto group = [&](std::size_t count) {
        const std::string name = "Panel_bao/Panel_holes" + std::to_string(count);
        HoleGroup bound{.group = binder.ref<engine::Node>(name), .holes = {}};
        for (std::size_t i = 1; i <= count; ++i) {
            const std::string place = name + "/Panel_hole" + std::to_string(i);
            bound.holes.push_back({.bao = binder.ref<engine::ui::ImageView>(place + "/Image_bao"),
                                   .bg = binder.ref<engine::ui::ImageView>(place + "/Image_bg"),
                                   .frame = binder.ref<engine::Node>(place + "/Image_frame"),
                                   .select = binder.ref<engine::Node>(place + "/Image_select"),
                                   .label = binder.ref<engine::ui::Text>(place + "/Text_level")});
        }
        return bound;
    };
    // Binds the groups for 4, 5 and 6 holes, as the index 0 to 2 is added to kFewestHoles.
    // drawHoles later picks the one that fits the piece.
    panels_.push_back(
        {.panel = panel.sharedPtr(),
         .bao = binder.ref<engine::Node>("Panel_bao"),
         .groups = partsOf<HoleGroup, 3>([&](std::size_t i) { return group(i + kFewestHoles); })});
}

// Compares addresses of panels that still exist; an expired entry yields null and can't match. The
// result points into panels_, so it must not be kept past the next panelMade.
const EquipJewelPage::PanelHoles* EquipJewelPage::holesOf(const engine::Node& panel) const {
    for (const PanelHoles& each : panels_) {
        if (each.panel.lock().get() == &panel) {
            return &each;
        }
    }
    return nullptr;
}

void EquipJewelPage::drawPanel(engine::Node& panel, const bag::EquipPtr& record) {
    const PanelHoles* holes = holesOf(panel);
    if (holes == nullptr || !record) {
        return;
    }
    // The holes show only on this page, but they are still drawn while hidden and so are up to
    // date when the page is opened.
    holes->bao->setVisible(frame_->curPageIdx() == 4);
    const bool current = record->data.uuid == frame_->uuid();
    if (current) {
        // Remembered so that updateDataCl can redraw the holes of the current piece without being
        // given its panel.
        currentPanel_ = panel.sharedPtr();
    }
    drawHoles(*holes, *record, current);
}

// Draws one panel's holes. marks is true for the frame's current piece only; neighbouring pieces
// get their levels but no selection mark.
void EquipJewelPage::drawHoles(const PanelHoles& panel, const bag::EquipRecord& record, bool marks) {
    const bag::EquipJewelRow* row = jewelRowOf(record);
    const std::int64_t holes = row != nullptr ? row->HoleCount : 0;
    const pkt::EquipJewelData& jewel = record.data.jewel;
    const std::string image = record.row != nullptr && row != nullptr
                                  ? GlobalFun::getBaoImage(record.data.defineid, jewel.upgradelevel)
                                  : std::string();
    std::vector<Hole> drawn;
    for (const HoleGroup& group : panel.groups) {
        const auto count = static_cast<std::int64_t>(group.holes.size());
        // Shows the group whose size equals the hole count and hides the others. Without a jewel
        // row the count is 0, which fits no group, so none is shown.
        group.group->setVisible(count == holes);
        if (count != holes) {
            continue;
        }
        for (std::int64_t i = 1; i <= holes; ++i) {
            const Hole hole{group.holes[static_cast<std::size_t>(i - 1)],
                            EquipJewelRules::holeLevel(jewel, i)};
            hole.bao->loadTexture(image);
            hole.label->setVisible(true);
            hole.label->setString(std::to_string(hole.level) + "/" +
                                  std::to_string(EquipJewelRules::kMaxTemperLevel));
            hole.select->setVisible(marks && mode_ == EquipJewelRules::Mode::temper && i == curLevelIndex_);
            drawn.push_back(hole);
        }
    }
    // holes_ is the set that temperNext animates, so a neighbour's panel must not replace it. If
    // no group fitted, it becomes empty.
    if (marks) {
        holes_ = std::move(drawn);
    }
}

// Gives the levels as drawn, which during a temper animation include the raises made by
// temperNext.
std::vector<std::int64_t> EquipJewelPage::shownLevels() const {
    std::vector<std::int64_t> levels;
    for (const Hole& hole : holes_) {
        levels.push_back(hole.level);
    }
    return levels;
}
