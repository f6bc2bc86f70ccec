/*
 * Chooses which guide row and step is current, shows it through the touch filter or a story talk,
 * and records finished steps as bits. The progress list must arrive first: it picks a step to
 * resume, which starts when the main window shows. Later, triggers such as a closed window or a
 * finished row start further rows. A touch reported for the step's window ends the step, marks it
 * locally, sends it and moves to the next. The current row and step both count from 1, with 0 for
 * none. Skip rules can mark a row and those chained to it as finished without showing them.
 */
#include "app/ui/guide/GuideManager.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/guide/GuideEvents.h"
#include "app/ui/guide/GuideFilterUI.h"
#include "app/ui/guide/GuideMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "config/Config.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

#include <algorithm>

namespace {

using gamedata::GuideArg;
using gamedata::GuideCall;
using gamedata::GuideCallTarget;
using gamedata::GuideRow;
using gamedata::GuideStep;
namespace GuideType = gamedata::GuideType;
namespace GuideCommand = gamedata::GuideCommand;

// Above this level the guide is over for good.
constexpr std::int64_t kLastGuideLevel = 7;
constexpr int kTextSkipQuestion = 112022;
constexpr int kTextGoOn = 110735;
constexpr int kTextSkip = 112023;
// The skip rule of row chain 20 looks at the score shop's first buy button at this step.
constexpr std::int64_t kScoreShopStep = 91;

std::int64_t mainHeroBreakthrough() {
    return GuideServices::get().mainHeroBreakthrough();
}

std::int64_t integerArg(const GuideCall& call, std::size_t index) {
    return GuideTargetArgs(call.args).integer(index);
}

}  // namespace

GuideConfig& GuideConfig::get() {
    static GuideConfig config;
    return config;
}

GuideManager& GuideManager::get() {
    static GuideManager instance;
    return instance;
}

void GuideManager::onModuleLoad() {
    // reset removes the UI_CLOSE handler before it is registered again, so loading the module
    // twice does not leave two handlers that both trigger rows.
    reset();
    EventManager::registEvent(EventHandler([this](const evt::UI_CLOSE& closed) { onUiClose(closed.window); }),
                              this);
}

void GuideManager::reset() {
    EventManager::removeObjectAllFunc(EVT::UI_CLOSE, this);
    node = 0;
    subNode = 0;
    isStartGame = false;
    stepStart = false;
    guideEnd = Config::get().IOSTISHEN;
    isWait = false;
    waitUIType.reset();
    data.reset();
    guideTab = false;
    allFinished_ = false;
    lastReportedWindow_.reset();
}

// stopGuide clears the step and the progress words but leaves these three members, which would
// otherwise carry one account's state into the next.
void GuideManager::accountChanged() {
    stopGuide();
    guideEnd = Config::get().IOSTISHEN;
    allFinished_ = false;
    lastReportedWindow_.reset();
}

// --- Progress bits ---

std::uint32_t GuideManager::getPosFlag(std::int64_t pos) const {
    if (!data || pos < 1) {
        return 0;
    }
    const gamedata::GuideBit bit = gamedata::guideProgressBit(pos);
    // The table's word numbers count from 1; the list from 0.
    const auto index = static_cast<std::size_t>(bit.word - 1);
    if (index >= data->size()) {
        return 0;
    }
    // The result is the masked word and not 0 or 1: a set flag at bit 4 returns 16. Callers should
    // test it against 0.
    return (*data)[index] & (std::uint32_t{1} << bit.bit);
}

void GuideManager::setPosFlag(std::int64_t pos) {
    if (pos < 1) {
        engine::log::error("guide position {} is not a position", pos);
        return;
    }
    if (!data) {
        data.emplace();
    }
    const gamedata::GuideBit bit = gamedata::guideProgressBit(pos);
    const auto index = static_cast<std::size_t>(bit.word - 1);
    // The list grows with zero words up to the one needed. With one word present, a position in
    // word 3 has index 2 and makes the size 3.
    if (index >= data->size()) {
        data->resize(index + 1, 0);
    }
    (*data)[index] |= std::uint32_t{1} << bit.bit;
}

void GuideManager::clearPosFlag(std::int64_t pos) {
    if (!data || pos < 1) {
        return;
    }
    const gamedata::GuideBit bit = gamedata::guideProgressBit(pos);
    const auto index = static_cast<std::size_t>(bit.word - 1);
    // A word beyond the list already reads as not set, so there is nothing to clear and the list
    // is not grown.
    if (index < data->size()) {
        (*data)[index] &= ~(std::uint32_t{1} << bit.bit);
    }
}

const std::vector<std::uint32_t>& GuideManager::progressWords() const {
    static const std::vector<std::uint32_t> none;
    return data ? *data : none;
}

// The bit is set locally at once, so the code that goes on to the next step sees it without
// waiting for an answer.
void GuideManager::finishPos(std::int64_t pos) {
    setPosFlag(pos);
    GuideMsg::sendChangeGuideEvent(pos);
}

// --- Table ---

std::vector<GuideRow*> GuideManager::rows() const {
    // A table that cannot be read gives an empty list. rowAt then finds no row and the trigger
    // loops have nothing to start.
    try {
        return gamedata::loader().table<GuideRow>().sequence();
    } catch (const gamedata::ConfigError& error) {
        engine::log::error("guide table cannot be read: {}", error.what());
        return {};
    }
}

// Row ids count from 1 while the list counts from 0. Ids outside the table, including 0 for no
// row, give null.
GuideRow* GuideManager::rowAt(int rowId) const {
    const std::vector<GuideRow*> all = rows();
    if (rowId < 1 || static_cast<std::size_t>(rowId) > all.size()) {
        return nullptr;
    }
    return all[static_cast<std::size_t>(rowId - 1)];
}

// A row without steps counts as finished.
bool GuideManager::isRowFinished(const GuideRow& row) const {
    return std::all_of(row.progress.begin(), row.progress.end(),
                       [this](const GuideStep& step) { return isFinished(step); });
}

// Null covers no current row, a row id outside the table and a step index past the row's end, so
// callers need only this one test.
const GuideStep* GuideManager::currentStep() const {
    const GuideRow* row = node > 0 ? rowAt(node) : nullptr;
    if (row == nullptr || subNode < 1 || static_cast<std::size_t>(subNode) > row->progress.size()) {
        return nullptr;
    }
    return &row->progress[static_cast<std::size_t>(subNode - 1)];
}

void GuideManager::setCurrent(int rowId, int stepIndex) {
    node = rowId;
    subNode = stepIndex;
}

void GuideManager::clearCurrent() {
    node = 0;
    subNode = 0;
}

// Level 7 still gets guides and level 8 turns them off. Nothing is turned back on here.
void GuideManager::checkLevel() {
    if (PlayerData::get().getLevel() > kLastGuideLevel) {
        turnOff();
    }
}

void GuideManager::turnOff() {
    guideEnd = true;
    // An off guide ignores every touch, so a filter left up would hold the screen for good.
    if (stepStart) {
        stepStart = false;
        closeFilter();
    }
}

// --- Load ---

void GuideManager::initServerInfo(const std::vector<std::uint32_t>& list) {
    const PlayerData& player = PlayerData::get();
    // Only a value that is present and 0 turns the guide off. An absent one leaves it on.
    if (!guideEnd && player.guide && *player.guide == 0) {
        turnOff();
    }
    checkLevel();
    // Kept while off as well: the story flags live in the same words.
    data = list;
    // While the guide is off or paused after its start, only the new words are taken over.
    if (guideEnd || (isStartGame && isWait)) {
        return;
    }
    // From here on checkBeginGuide accepts triggers. Before the first list it refuses them,
    // because finished rows could not be told from new ones.
    guideTab = true;
    // Once the guide has started, a new list does not move the current step. It only settles
    // whether the whole table is finished.
    if (isStartGame) {
        allFinished_ = true;
        for (const GuideRow* row : rows()) {
            allFinished_ = allFinished_ && isRowFinished(*row);
        }
        if (allFinished_) {
            // A skipped step stays current, marked on screen, until this: left so, the back key and every
            // window waiting for the guide would stay held for the rest of the run.
            stepStart = false;
            clearCurrent();
            closeFilter();
        }
        return;
    }
    // A row already begun comes before a new one. loginCheck looks for a new row only when no
    // begun row has a step left.
    pickResumeStep();
    if (node == 0) {
        loginCheck();
    }
}

void GuideManager::pickResumeStep() {
    clearCurrent();
    const std::vector<GuideRow*> all = rows();
    for (std::size_t r = 0; r < all.size(); ++r) {
        const GuideRow& row = *all[r];
        // A row counts as begun when its first step is finished. With the first two steps of row 3
        // done, the loops stop at r = 2 and s = 2 and set row 3, step 3.
        if (row.progress.empty() || !isFinished(row.progress.front())) {
            continue;
        }
        // A begun row that is finished altogether has nothing to resume; the next begun one may.
        for (std::size_t s = 0; s < row.progress.size(); ++s) {
            if (!isFinished(row.progress[s])) {
                setCurrent(static_cast<int>(r + 1), static_cast<int>(s + 1));
                return;
            }
        }
    }
}

// Looks for the first unfinished row whose trigger must already have passed before login, since
// that trigger will not come again by itself. Only the trigger types in the switch are considered.
void GuideManager::loginCheck() {
    const std::vector<GuideRow*> all = rows();
    const std::int64_t level = PlayerData::get().getLevel();
    for (std::size_t r = 0; r < all.size(); ++r) {
        const GuideRow& row = *all[r];
        const int rowId = static_cast<int>(r + 1);
        if (row.progress.empty() || isRowFinished(row)) {
            continue;
        }
        bool fits = false;
        switch (row.type) {
            case GuideType::playerLevel:
                // The level must match exactly, so a row for a level already passed is not picked
                // here.
                fits = level == row.param;
                break;
            case GuideType::finishGuide: {
                const GuideRow* before = rowAt(static_cast<int>(row.param));
                fits = before != nullptr && isRowFinished(*before);
                break;
            }
            case GuideType::fristWin:
            case GuideType::uiClose:
                // Whether the fight was won or the window closed is not known after login, so the
                // finished row before it stands in for the trigger.
                fits = r > 0 && isRowFinished(*all[r - 1]);
                break;
            default:
                break;
        }
        if (!fits) {
            continue;
        }
        // No step position is passed, so the rule for chain 20, which needs one, does not hold
        // here.
        if (!applySkipRules(row.type, row.param, rowId, std::nullopt)) {
            setCurrent(rowId, 1);
        }
        // The search ends at the first row that fits, even when a skip rule has just passed it and
        // no step is current.
        return;
    }
}

// --- Resume ---

void GuideManager::mainUIOnShow() {
    // Showing the main window again does nothing until stopGuide or reset clears the flag.
    if (isStartGame) {
        return;
    }
    isStartGame = true;
    resume();
}

void GuideManager::resume() {
    // Each pass either stops or moves the current step; a table whose `pro` steps form a loop must not hang
    // the client, so the walk is bounded by the table's size.
    std::size_t budget = 1;
    // Rows of 3 and 2 steps give 1 + 4 + 3 = 8 passes.
    for (const GuideRow* row : rows()) {
        budget += row->progress.size() + 1;
    }
    while (budget-- > 0) {
        const GuideStep* step = currentStep();
        if (step == nullptr || stepStart) {
            return;
        }
        // Some steps cannot be resumed on their own and name an earlier position to go back to.
        // The walk then looks at that step afresh, which may go back further.
        if (step->pro > 0) {
            const GuideRow* row = rowAt(node);
            const auto back = std::find_if(row->progress.begin(), row->progress.end(),
                                           [&](const GuideStep& other) { return other.pos == step->pro; });
            if (back == row->progress.end()) {
                engine::log::error("guide step {} goes back to {}, which is no step of its row", step->pos,
                                   step->pro);
            } else {
                // Only the local bit is cleared and nothing is sent, so the earlier step counts as
                // unfinished for this run.
                clearPosFlag(step->pro);
                setCurrent(node, static_cast<int>(back - row->progress.begin()) + 1);
                continue;
            }
        }
        if (!step->func.empty()) {
            stepStart = true;
            // The result is not used: a failed action is logged and the step is still shown below.
            runResumeAction(*step);
        } else if (step->locatorUI != toInt(eUI::UI_Main) && step->locatorUI != toInt(eUI::UI_STARTBAR)) {
            // A step on another window with no action to open it cannot be resumed, so it is
            // marked finished and the next pass looks at what endGuide left current. If endGuide
            // started another row, stepStart ends the walk.
            endGuide();
            continue;
        }
        if (!guideEnd) {
            keepGuide();
        }
        return;
    }
    engine::log::error("guide resume of row {} does not settle; the table's steps go back in a loop", node);
    clearCurrent();
    stepStart = false;
}

// The table's action text is not run freely. Only opening a window by id and opening a chapter are
// carried out, and other calls are logged and refused.
bool GuideManager::runResumeAction(const GuideStep& step) {
    if (!step.funcCall) {
        engine::log::error("guide step {}: resume action '{}' cannot be run", step.pos, step.func);
        return false;
    }
    const GuideCall& call = *step.funcCall;
    if (call.target == GuideCallTarget::Owner && call.name == "showUI") {
        GameScene* scene = GameScene::current();
        if (scene == nullptr) {
            engine::log::error("guide step {}: no scene to open window {}", step.pos, integerArg(call, 0));
            return false;
        }
        openWindow(static_cast<WindowId>(integerArg(call, 0)));
        return true;
    }
    if (call.target == GuideCallTarget::HelperLibrary && call.name == "openChapter") {
        // A chapter the tables do not know is reported and the step goes on without its window.
        return engine::guardedCall("guide resume action", [&] {
            GlobalFun::openChapter(integerArg(call, 0), GuideTargetArgs(call.args).flag(1));
        });
    }
    engine::log::error("guide step {}: resume action '{}' is not an allowed operation", step.pos, step.func);
    return false;
}

// --- Trigger ---

bool GuideManager::checkBeginGuide(std::int64_t type, std::int64_t param) {
    checkLevel();
    // A row starts only when the guide is on and not paused, the progress list has arrived and no
    // step is current. A trigger that arrives at another time is dropped and not kept for later.
    if (guideEnd || isWait || !data || node != 0 || !guideTab) {
        return false;
    }
    const std::vector<GuideRow*> all = rows();
    for (std::size_t r = 0; r < all.size(); ++r) {
        const GuideRow& row = *all[r];
        if (!gamedata::guideMatchesTrigger(row, type, param)) {
            continue;
        }
        // A row that was left halfway goes on at its first unfinished step.
        const auto step = std::find_if(row.progress.begin(), row.progress.end(),
                                       [this](const GuideStep& s) { return !isFinished(s); });
        if (step == row.progress.end()) {
            continue;
        }
        const int rowId = static_cast<int>(r + 1);
        // A skipped row has been marked finished, and the search goes on to later rows that match
        // the same trigger.
        if (applySkipRules(type, param, rowId, step->pos)) {
            continue;
        }
        setCurrent(rowId, static_cast<int>(step - row.progress.begin()) + 1);
        keepGuide();
        // True tells the caller that keepGuide has been called already, so it must not call it
        // again.
        return true;
    }
    return false;
}

void GuideManager::onUiClose(int windowId) {
    checkBeginGuide(GuideType::uiClose, windowId);
}

// --- Skip rules ---

bool GuideManager::skipRuleHolds(std::int64_t type, std::int64_t param,
                                 std::optional<std::int64_t> pos) const {
    const PlayerData& player = PlayerData::get();
    // The rules are keyed by the row's trigger and its parameter. True means the row should not be
    // shown to this player, and combinations not listed here are shown.
    switch (type) {
        case GuideType::openBox:
            return param == 203 && GuideServices::get().firstPositionHasWeapon();
        case GuideType::fristFight:
            if (param == 6) {
                return !GuideServices::get().treasureCanCompose();
            }
            return param == 8 && player.getSW() != 1050;
        case GuideType::finishGuide:
            switch (param) {
                case 11:
                    return mainHeroBreakthrough() != 0;
                case 15:
                    return player.getBind() < 5000;
                case 20: {
                    // This rule depends on the step as well as the row. An absent position is
                    // unequal to 91, so it also gives false.
                    if (pos != kScoreShopStep) {
                        return false;
                    }
                    GameScene* scene = GameScene::current();
                    const auto shop = scene != nullptr ? scene->getUI(eUI::UI_SHOPSCORE) : nullptr;
                    // The step needs a buy button to point at, so the rule holds when the shop is
                    // not visible or no such button is found.
                    return !GlobalFun::isUiVisible(eUI::UI_SHOPSCORE) || !shop ||
                           GuideTargets::find(eUI::UI_SHOPSCORE, "getCanBuyBtn", *shop,
                                              GuideTargetArgs({GuideArg(std::int64_t{1})})) == nullptr;
                }
                case 31:
                    // A missing record or a missing count is treated as 0, so the rule does not
                    // hold.
                    return player.sjzd && player.sjzd->todaystar.value_or(0) > 0;
                default:
                    return false;
            }
        case GuideType::uiClose:
            return param == 47 && mainHeroBreakthrough() != 1;
        default:
            return false;
    }
}

// True means the row and its chain are already marked finished, so the caller must not show them.
bool GuideManager::applySkipRules(std::int64_t type, std::int64_t param, int rowId,
                                  std::optional<std::int64_t> pos) {
    if (!skipRuleHolds(type, param, pos)) {
        return false;
    }
    passGuide(rowId);
    return true;
}

void GuideManager::passGuide(int rowId) {
    const std::vector<GuideRow*> all = rows();
    // Each chained row names the one before it, so the walk only goes down the table and ends.
    while (rowId >= 1 && static_cast<std::size_t>(rowId) <= all.size()) {
        for (const GuideStep& step : all[static_cast<std::size_t>(rowId - 1)]->progress) {
            finishPos(step.pos);
        }
        // Row ids count from 1, so the id used as an index is the row after it. For row 4 this
        // looks at all[4], which is row 5, and goes on only if row 5 is triggered by finishing row
        // 4.
        const auto next = static_cast<std::size_t>(rowId);
        if (next >= all.size() || all[next]->type != GuideType::finishGuide || all[next]->param != rowId) {
            return;
        }
        ++rowId;
    }
}

// --- Start, show, touch, finish ---

void GuideManager::keepGuide() {
    // The level may have risen since the last step, so it is checked before the step is shown.
    checkLevel();
    const GuideStep* step = currentStep();
    if (allFinished_ || guideEnd || step == nullptr || isWait) {
        return;
    }
    EventManager::sendEvent(evt::CHAT_SLOTEVENT{false});
    stepStart = true;
    // The skip question comes only after the level-up window was the last one reported to
    // touchEnd, and then only at level 2 or at position 4.
    if (lastReportedWindow_ == eUI::UI_LevelupUI && (PlayerData::get().getLevel() == 2 || step->pos == 4)) {
        // The filter would swallow the taps meant for the question, so it is closed first.
        closeFilter();
        // Cleared so that the next keepGuide shows the step and does not ask again.
        lastReportedWindow_.reset();
        askSkip();
        return;
    }
    showStep();
}

void GuideManager::showStep() {
    const GuideStep* step = currentStep();
    GameScene* scene = GameScene::current();
    if (step == nullptr || scene == nullptr) {
        return;
    }
    // The filter registers for GUIDE_NODESTART while it is built, so it has to be open before the
    // event is sent.
    openWindow(eUI::UI_GuideFilter);
    if (step->command == GuideCommand::GC_FINGER_HINT) {
        EventManager::sendEvent(evt::GUIDE_NODESTART{static_cast<int>(step->locatorUI), step->locatorNode,
                                                     step->textHint, step->cd, static_cast<int>(step->hand)});
        return;
    }
    if (step->command != GuideCommand::GC_STORY_TALK) {
        engine::log::error("guide step {} has command {}, neither a finger hint nor a story talk", step->pos,
                           step->command);
        return;
    }
    const auto filter = scene->getUIAs<GuideFilterUI>(eUI::UI_GuideFilter);
    if (!filter) {
        engine::log::error("guide step {}: the touch filter did not open; the story talk waits", step->pos);
        return;
    }
    // The talk id is copied because the lambda runs after the delay, when another step may be
    // current.
    const int talkId = static_cast<int>(step->group);
    // The wait belongs to the filter, so closing the filter during it cancels the talk.
    filter->runAfter(step->cd, [this, talkId] {
        GlobalFun::openStoryTalk(talkId, [this] {
            // The end of the talk ends the step. When endGuide has already started another row,
            // keepGuide is left out.
            if (!endGuide()) {
                keepGuide();
            }
        });
    });
}

void GuideManager::askSkip() {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    CommonYesOrNoUI::Button goOn{GlobalFun::getConsStr(kTextGoOn), [this] { showStep(); }};
    // Choosing to skip only sends the request and leaves the step current. The progress list that
    // comes back to initServerInfo clears it once the whole table is finished.
    CommonYesOrNoUI::Button skip{GlobalFun::getConsStr(kTextSkip), [] { GuideMsg::sendSkipGuideEvent(); }};
    openWindow(eUI::UI_CommonYesOrNo,
               CommonYesOrNoUI::Args{.text = GlobalFun::getConsStr(kTextSkipQuestion, 1),
                                     .first = goOn,
                                     .second = skip,
                                     .closeOnBackground = false});
}

void GuideManager::touchEnd(WindowId windowId) {
    const GuideStep* step = currentStep();
    // Reports from windows other than the step's own are ignored, as are those made before the
    // step was started.
    if (guideEnd || step == nullptr || !stepStart || allFinished_ || step->locatorUI != toInt(windowId)) {
        return;
    }
    if (isWait) {
        // A touch made during a pause is remembered and handled by reStartGuide, so the player
        // need not repeat it.
        waitUIType = windowId;
        return;
    }
    waitUIType.reset();
    // keepGuide reads this to decide on the skip question, so it has to be set before the step
    // moves on.
    lastReportedWindow_ = windowId;
    // The target is hidden but the filter stays open, which keeps touches held until the next step
    // is shown.
    EventManager::sendEvent(EVT::GUIDE_NODEHIDE);
    if (!endGuide()) {
        keepGuide();
    }
}

// Finishes the current step and moves to the next one in the row. It returns true only when the
// row ended and another row was started by that. On false the caller calls keepGuide, which does
// nothing if no step is left.
bool GuideManager::endGuide() {
    const GuideRow* row = rowAt(node);
    const GuideStep* step = currentStep();
    stepStart = false;
    if (row == nullptr || step == nullptr) {
        clearCurrent();
        return false;
    }
    // Position and row id are copied now, because the current step is moved or cleared before they
    // are used.
    const std::int64_t finished = step->pos;
    const int rowId = node;
    ++subNode;
    // In a row of 3 steps, ending step 3 makes subNode 4, which is past the end and finishes the
    // row.
    if (static_cast<std::size_t>(subNode) > row->progress.size()) {
        finishPos(finished);
        // checkBeginGuide refuses to start while a row is current, so this must come first. The
        // filter is closed before it as well, since the new row may open it again.
        clearCurrent();
        closeFilter();
        return checkBeginGuide(GuideType::finishGuide, rowId);
    }
    finishPos(finished);
    const GuideStep& next = row->progress[static_cast<std::size_t>(subNode - 1)];
    // The rules are asked again before the next step, as the player's state may have changed. If
    // one holds, the rest of the row is passed and the caller's keepGuide finds nothing to show.
    if (applySkipRules(row->type, row->param, rowId, next.pos)) {
        clearCurrent();
        closeFilter();
    }
    return false;
}

void GuideManager::giveUpRow(const std::string& why) {
    const GuideStep* step = currentStep();
    if (step == nullptr) {
        return;
    }
    // Kept because clearCurrent sets node to 0 before passGuide needs the id.
    const int rowId = node;
    engine::log::error("guide {} step {}: {}; the guide is given up", rowId, step->pos, why);
    stepStart = false;
    clearCurrent();
    closeFilter();
    // Marking the row finished keeps it from being picked again. Rows chained to it are passed
    // too, and the finished-row trigger is not raised.
    passGuide(rowId);
}

void GuideManager::closeFilter() {
    if (GameScene* scene = GameScene::current()) {
        scene->closeUI(eUI::UI_GuideFilter);
    }
}

// --- Pause, restart, stop ---

namespace {
bool inMainScene() {
    const GameScene* scene = GameScene::current();
    return scene != nullptr && scene->isMainScene;
}
}  // namespace

void GuideManager::pauseGuide() {
    if (guideEnd || !isStartGame || !inMainScene()) {
        return;
    }
    isWait = true;
    // The step stays current and started while its filter is closed, so that reStartGuide can show
    // it again.
    if (stepStart) {
        EventManager::sendEvent(EVT::GUIDE_NODESTOP);
    }
}

void GuideManager::reStartGuide() {
    if (guideEnd || !isStartGame || !inMainScene() || !isWait) {
        return;
    }
    // This must come before the calls below: while it is set, touchEnd would only store the window
    // again and keepGuide would return at once.
    isWait = false;
    if (!stepStart) {
        return;
    }
    // A touch remembered during the pause ends the step now. Otherwise the step is shown again
    // from its start.
    if (waitUIType) {
        touchEnd(*waitUIType);
    } else {
        keepGuide();
    }
}

// Returns to the state before a login. Triggers are refused until initServerInfo brings a new
// list, and the UI_CLOSE handler stays registered.
void GuideManager::stopGuide() {
    clearCurrent();
    isStartGame = false;
    stepStart = false;
    isWait = false;
    waitUIType.reset();
    data.reset();
    guideTab = false;
}

HG_REGISTER_STATE("GuideManager", [] {
    GuideManager::get().reset();
    GuideConfig::get() = {};
});

namespace guide {

void touchEnd(WindowId windowId) {
    GuideManager::get().touchEnd(windowId);
}

bool checkBeginGuide(std::int64_t type, std::int64_t param) {
    return GuideManager::get().checkBeginGuide(type, param);
}

bool isGuiding() {
    return GuideManager::get().isGuiding();
}

// Differs from isGuiding's question of a running guide: a step may already be chosen before the
// main window has shown and started it.
bool hasCurrentStep() {
    return GuideManager::get().currentStep() != nullptr;
}

void pauseGuide() {
    GuideManager::get().pauseGuide();
}

void reStartGuide() {
    GuideManager::get().reStartGuide();
}

void mainUIOnShow() {
    GuideManager::get().mainUIOnShow();
}

// Gives the rectangle a tap would currently be let through on. There is none without an open
// filter, before the target is located or during the lock after a tap.
std::optional<engine::Rect> tappableTarget(GameScene& scene) {
    const auto filter = scene.getUIAs<GuideFilterUI>(eUI::UI_GuideFilter);
    if (!filter || !filter->targetRect() || filter->lockTimeLeft() > 0) {
        return std::nullopt;
    }
    return *filter->targetRect();
}

}  // namespace guide
