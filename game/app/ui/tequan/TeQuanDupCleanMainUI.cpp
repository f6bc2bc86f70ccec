/*
 * Shows the progress of a privileged sweep as a growing list of cards and offers the way out when
 * nothing more is expected. A result event stores its results, and showNext() then appends one
 * card per delay until the finish button appears. Demon events append their cards directly.
 * `list_` numbers the result lists, so that a delayed step of an older list can tell it is
 * outdated. The answer to the demon popup either carries the run on through the pool or ends it.
 */
#include "app/ui/tequan/TeQuanDupCleanMainUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/tequan/TeQuanActiveDataPool.h"

#include "engine/base/Log.h"

#include <charconv>
#include <optional>
#include <string>

HG_REGISTER_WINDOW(TeQuanDupCleanMainUI);

namespace {

constexpr std::int64_t kTextMaxLevel = 110241;
constexpr std::int64_t kTextNothing = 110390;
constexpr engine::Color4B kBlack{0, 0, 0, 255};

TeQuanActiveDataPool& pool() {
    return TeQuanActiveDataPool::get();
}

// A whole number the server sent as text; nothing for anything else.
std::optional<std::int64_t> numberAt(const std::vector<std::string>& param, std::size_t index) {
    if (index >= param.size()) {
        return std::nullopt;
    }
    const std::string& text = param[index];
    std::int64_t value = 0;
    // Reading must end exactly at the end of the text: "12a" yields 12 but stops before the "a"
    // and is refused. An empty text fails with an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void TeQuanDupCleanMainUI::build() {
    // Read once, so the cards of this window keep the same selling rule even if the pool's flags
    // change while it is open.
    sell_ = pool().getAutoFlay().autoSell;
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .root = binder.root(),
        .finish = binder.onClickRef<engine::ui::Button>("//Button_finish", [this] { close(); }),
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .staminaItems = binder.ref<engine::ui::Text>("//Text_xc"),
    };
    templates_ = Templates{
        .checkpoint = CleanupExCells::takeOut(binder.need<engine::Node>("//Panel_model4")),
        .demon = CleanupExCells::takeOut(binder.need<engine::Node>("//Panel_model2")),
        .icon = CleanupExCells::takeOut(binder.need<engine::Node>("//Panel_icon")),
    };
    // The extended sweep's own cards of the shared layout are not used here.
    for (const char* unused : {"//Panel_model1", "//Panel_model3"}) {
        // Looked up with maybe and not need, so a layout without these panels is accepted.
        if (engine::Node* model = binder.maybe<engine::Node>(unused)) {
            model->removeFromParent();
        }
    }
    widgets_->finish->setVisible(false);
    // This window gives the stop button no handler, so it stays hidden throughout.
    binder.need<engine::Node>("//Button_stop")->setVisible(false);
    drawStaminaItems();

    registMember<&TeQuanDupCleanMainUI::onResults>();
    registMember<&TeQuanDupCleanMainUI::onDemon>();
    registMember<&TeQuanDupCleanMainUI::onOver>();
    registEvent(EVT::MOSHEN_COMEUP_IGNORE, EventHandler([this](const EventArgs&) { onDemonIgnored(); }),
                this);
    registEvent(EVT::MOSHEN_COMEUP_FIGHT, EventHandler([this](const EventArgs&) { onDemonFight(); }), this);
    registEvent([this](const evt::USE_ITEM_CHANGED&) { drawStaminaItems(); });
}

// isCueMoShen() answers false as long as a run with autoKill is marked running; ending the run
// here makes it answer true again.
void TeQuanDupCleanMainUI::teardown() {
    // Nothing carries a run on without its window, so none may hold the demon popup back.
    pool().removeAllClean();
}

void TeQuanDupCleanMainUI::drawStaminaItems() {
    widgets_->staminaItems->setString(CleanupExCells::staminaItemsHeld());
}

// The results are copied because showNext() goes on reading them after the event has returned.
// Raising `list_` before the first step outdates a step still pending from the previous list,
// which would otherwise append cards from the new one at its own pace. Cards already in the window
// stay.
void TeQuanDupCleanMainUI::onResults(const evt::TEQUAN_CLEAN_RESULT& shown) {
    shown_ = shown.results;
    next_ = 0;
    showNext(++list_);
}

// Appends one card and schedules itself for the next. With three results the cards come after 0, 1
// and 2 delays and the finish button after 3; an empty list shows the button at once. A step of
// list 1 that fires when `list_` is already 2 returns without a trace and schedules nothing.
void TeQuanDupCleanMainUI::showNext(std::uint64_t list) {
    if (list != list_) {
        return;
    }
    if (next_ >= shown_.size()) {
        widgets_->finish->setVisible(true);
        return;
    }
    append(card(shown_[next_++]));
    GlobalFun::delayPerform(
        widgets_->root, [this, list] { showNext(list); }, kCardDelay);
}

// Without autoKill the finish button is left as it is here, since the player's answer to the popup
// decides about it in onDemonIgnored() or onDemonFight().
void TeQuanDupCleanMainUI::onDemon(const evt::TEQUAN_RUQING_BACK& shown) {
    if (shown.result.CleanUpType == CleanUpType::MonsterUprising) {
        append(demonCard(shown.result));
    }
    // With automatic demon fights the popup is held back, so no let-go or fight answer will come to carry the
    // run on or end it: the way out shows now.
    if (pool().getAutoFlay().autoKill) {
        widgets_->finish->setVisible(true);
    }
}

// Raising `list_` without starting a new showNext() stops the card steps still pending, so none is
// appended after the run's end.
void TeQuanDupCleanMainUI::onOver(const evt::TEQUAN_CLEAN_OVER& shown) {
    // The run ended with nothing to list one by one: the fights are shown at once, and the way out.
    ++list_;
    for (const pkt::S2C_CleanUp& result : shown.results) {
        if (result.CleanUpType == CleanUpType::MonsterUprising) {
            append(demonCard(result));
        }
    }
    widgets_->finish->setVisible(true);
}

// saoDang() does more than answer: it sends the next request if a queued checkpoint can be swept.
// True therefore hides the button until onResults() or onOver() brings it back, and false means
// that nothing went out and the player may leave.
void TeQuanDupCleanMainUI::onDemonIgnored() {
    // A run carried on hides the way out again until its reply.
    widgets_->finish->setVisible(!pool().saoDang());
}

// The fight replaces the rest of the run: the queue is emptied before the window closes, so the
// remaining checkpoints are not swept.
void TeQuanDupCleanMainUI::onDemonFight() {
    // The demon popup opens the demon's window itself.
    pool().removeAllClean();
    close();
}

void TeQuanDupCleanMainUI::append(const engine::Node::Ptr& card) {
    CleanupExCells::append(*widgets_->list, card);
}

// Types 1 and 2 are checkpoint sweeps; every other type is drawn as a demon card.
engine::Node::Ptr TeQuanDupCleanMainUI::card(const pkt::S2C_CleanUp& result) {
    const bool checkpoint = result.CleanUpType == 1 || result.CleanUpType == 2;
    return checkpoint ? checkpointCard(result) : demonCard(result);
}

engine::Node::Ptr TeQuanDupCleanMainUI::demonCard(const pkt::S2C_CleanUp& result) {
    engine::Node::Ptr made = templates_.demon->clone();
    WidgetBinder binder = binderFor(*made, std::string(kLayout) + " demon card");
    CleanupExCells::fillDemonCard(binder, result);
    return made;
}

// Param holds the checkpoint id first and the sweep count second, both as text: {"101", "5"} is
// five sweeps of checkpoint 101. If one is unreadable or the row is missing, the error is logged
// and the card is still made, with an empty name or zeros in the places concerned.
engine::Node::Ptr TeQuanDupCleanMainUI::checkpointCard(const pkt::S2C_CleanUp& result) {
    engine::Node::Ptr made = templates_.checkpoint->clone();
    WidgetBinder binder = binderFor(*made, std::string(kLayout) + " checkpoint card");
    const std::optional<std::int64_t> checkpointId = numberAt(result.Param, 0);
    const std::optional<std::int64_t> swept = numberAt(result.Param, 1);
    if (!checkpointId || !swept) {
        engine::log::error("privileged sweep: a checkpoint result without its checkpoint or sweep count");
    }
    const auto* row =
        checkpointId ? gamedata::loader().row<gamedata::DupCheckPointRow>(*checkpointId) : nullptr;
    if (checkpointId && row == nullptr) {
        engine::log::error("privileged sweep: checkpoint {} has no dup_check_point row", *checkpointId);
    }

    auto* title = binder.need<engine::ui::Text>("//Label_Title");
    title->enableOutline(kBlack);
    std::string name = row != nullptr ? row->Name : std::string();
    const ChapterDataPool& chapters = ChapterDataPool::get();
    const ChapterDataPool::CheckpointInfo* record = nullptr;
    if (row != nullptr) {
        const auto* chapter = gamedata::loader().row<gamedata::DupChapterRow>(row->EnterChapter);
        // The chapter's type takes precedence, and the checkpoint's own type stands in when the
        // chapter has no row. The same type serves all three lookups in the chapter pool below.
        const std::int64_t type = chapter != nullptr ? chapter->Type : row->Type;
        const std::optional<int> place = chapters.getCheckpointOrder(type, row->EnterChapter, row->DefineID);
        if (chapter != nullptr && chapters.isCheckPointsExsited(type, row->EnterChapter) && place) {
            // Chapter order 3 and place 4 put "3-4" in front of the name. Without a chapter row,
            // loaded checkpoints or a place, the bare name is used.
            name = std::to_string(chapter->Order) + "-" + std::to_string(*place) + name;
        }
        record = chapters.getCheckpointInfo(type, row->EnterChapter, row->DefineID);
    }
    title->setString("扫荡:" + name);

    // At the maximum level a fixed text takes the place of the experience numbers.
    binder.need<engine::ui::Text>("//Label_ExpValue")
        ->setString(GlobalFun::isMaxPlayerLevel() ? GlobalFun::getConsStr(kTextMaxLevel)
                                                  : CleanupExCells::withExtra(result.Exp, result.ExtraExp));
    // With selling on, the value of the heroes in the first reward is added to the silver: 1000
    // plus 2 heroes worth 300 each shows 1600. The privilege's share, ExtraBind, is passed on
    // separately and is not part of this sum.
    std::int64_t money = result.Bind;
    // Only the first reward is weighed.
    if (sell_ && !result.Reward.empty() && result.Reward.front().RewardType == RewardType::partner) {
        money += CleanupExCells::heroSellValue(result.Reward.front().DefineID) * result.Reward.front().Count;
    }
    binder.need<engine::ui::Text>("//Label_MoneyValue")
        ->setString(CleanupExCells::withExtra(money, result.ExtraBind));
    auto* nothing = binder.need<engine::ui::Text>("//Label_Nothing");
    nothing->setVisible(result.Reward.empty());
    if (result.Reward.empty()) {
        nothing->setString(GlobalFun::getConsStr(kTextNothing));
    } else {
        // The same `sell_` goes to the reward icons, so they follow the rule used for the money
        // above.
        CleanupExCells::drawRewards(*this, *made, binder, *templates_.icon, result.Reward, sell_, kLayout);
    }

    // A missing count is taken as 0. With 5 sweeps, a maximum of 30 and a stamina cost of 6, the
    // labels read "5/30" and "30".
    const std::int64_t sweeps = swept.value_or(0);
    binder.need<engine::ui::Text>("//Label_san_dang_num")
        ->setString(std::to_string(sweeps) + "/" + std::to_string(pool().getMaxSaoDang()));
    binder.need<engine::ui::Text>("//Label_tili_num")
        ->setString(std::to_string(sweeps * (row != nullptr ? row->Stamina : 0)));
    binder.need<engine::Node>("//Label_use_chang_num")->setVisible(false);
    binder.need<engine::Node>("//Label_use_chang")->setVisible(false);
    // The count comes from the chapter pool as it stands when the card is made, not from the
    // result itself; no record counts as no attempts used.
    const std::int64_t used = record != nullptr ? record->UsedCountLimit : 0;
    // The tip appears when no attempts are left: a limit of 3 with 3 used gives 0 and shows it,
    // with 2 used it stays hidden. An unknown checkpoint shows no tip.
    binder.need<engine::Node>("//Label_san_tip")->setVisible(row != nullptr && row->CountLimit - used <= 0);
    return made;
}
