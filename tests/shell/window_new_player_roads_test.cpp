// Roads a new player walks in the window by mouse clicks, each from a fresh account past the guide: the
// store's VIP 0 pack bought and opened from the bag; the guide's skip question answered 跳过 and the back key
// after it; a level won in the chapters and the main hero's attributes and power it moves; a checkpoint won
// with three stars fought again and skipped; trust mode started with every open checkpoint cleared.

#include "WindowSession.h"

#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/ChapterCartonUI.h"
#include "app/ui/FubenModule/CheckpointInfoUI.h"
#include "app/ui/FubenModule/CheckpointUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/FubenModule/TrustUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/battle/window/BattleUI.h"
#include "app/ui/guide/GuideManager.h"
#include "app/ui/shenjiang_shop/StoreUI.h"
#include "devserver/DevServer.h"

#include "engine/platform/HttpClient.h"
#include "engine/platform/Native.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace {

// Says that a skip needs three stars or VIP 3. tipSeen compares whole strings, so this text must
// match the client's tip exactly.
constexpr const char* kSkipRefused = "通关3星或VIP3可跳过战斗";

// The steps here (toMainCity, fight, fightNewest) look at what is shown and make at most one move
// per call. They keep no state of their own, so playUntil can repeat them from whatever window the
// client stands in until its condition holds.
class WindowNewPlayerRoads : public WindowSession {
  protected:
    // The shell goes before the requests are cancelled, and both happen while the base part of the
    // fixture still exists. A test that failed before the shell started gets here too; resetting
    // an empty pointer does nothing.
    ~WindowNewPlayerRoads() override {
        shell.reset();
        engine::HttpClient::get().cancelAll();
    }

    bool shown(WindowId id) { return client.isShown(id); }

    // From the window's start to the main city with the guide at rest.
    void pastTheGuide() {
        // A failed ASSERT leaves just this helper, not the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        shell = shell::ClientShell::start(options);
        ASSERT_NE(shell, nullptr) << "the window opens under the dummy driver";
        client.enterLoginScene();
        ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 900))
            << "the login, the first battle and the guide";
    }

    // Back to the main city: a window's own way out where it has one, else the start bar's first tab.
    void toMainCity() {
        // clickOn tells whether it pressed something, and the || stops at the first press, so a
        // bag and a reward popup open together are closed on separate calls.
        if (clickOn(eUI::UI_INVENTORY, "Button_close") || clickOn(eUI::UI_CommonAwardTips, "Panel_bg")) {
            return;
        }
        if (const auto map = client.window<CheckpointUI>(eUI::UI_CHECKPOINT);
            map && shown(eUI::UI_CHECKPOINT)) {
            clickNode(*map->getBackBtn());
            return;
        }
        clickTab(1);
    }

    // The player's way to a checkpoint of the main line: the chapter tab, the chapter in the book, the
    // checkpoint's figure on its map, the challenge on its info panel.
    void fight(std::int64_t checkpoint) {
        // The row tells which chapter to open. For an id without a row nothing is clicked, and the
        // surrounding playUntil runs to its limit.
        const gamedata::DupCheckPointRow* row = fuben::checkpointRow(checkpoint);
        if (row == nullptr) {
            return;
        }
        // The quick-use box is confirmed with the count it offers. It and the bag are cleared
        // before the chapter windows are looked at.
        if (clickOn(eUI::UI_QuickUseTypeOne, "Button_ok") || clickOn(eUI::UI_INVENTORY, "Button_close")) {
            return;
        }
        // From here the windows are tried from the innermost outwards: info panel, map, book,
        // start bar. Asked the other way round, a map still shown behind the panel would take the
        // click and the challenge would not be pressed.
        if (const auto info = client.window<CheckpointInfoUI>(eUI::UI_CHECKPOINT_INFO);
            info && shown(eUI::UI_CHECKPOINT_INFO)) {
            clickNode(*info->getChallengeBtn());
            return;
        }
        if (const auto map = client.window<CheckpointUI>(eUI::UI_CHECKPOINT);
            map && shown(eUI::UI_CHECKPOINT)) {
            // A map of another chapter is left for the book, where the next call picks the right
            // one. A figure that is not there yet means no click this time.
            if (map->chapterId() != row->EnterChapter) {
                clickNode(*map->getBackBtn());
            } else if (engine::Node* figure = map->getEnemyWidget(checkpoint)) {
                clickNode(*figure);
            }
            return;
        }
        if (const auto book = client.window<ChapterCartonUI>(eUI::UI_CHAPTER);
            book && shown(eUI::UI_CHAPTER)) {
            if (const std::optional<engine::Vec2> slot = slotOf(*book, row->EnterChapter)) {
                click(*slot);
            }
            return;
        }
        // No branch above looks for a battle, so this can also be reached while one runs; the
        // callers' conditions watch UI_BATTLE themselves.
        clickTab(3);
    }
    // The newest checkpoint is read again on each call, so the target moves on by itself after a
    // win.
    void fightNewest() { fight(ChapterDataPool::get().getLatestCheckpointId(gamedata::eDupType::DT_Normal)); }

    static std::optional<engine::Vec2> slotOf(const ChapterCartonUI& book, std::int64_t chapter) {
        const std::optional<int> index =
            ChapterDataPool::get().getChpaterIdx(gamedata::eDupType::DT_Normal, chapter);
        if (!index) {
            return std::nullopt;
        }
        constexpr int kSlots = ChapterBook::kSlotsPerPage;
        // The index, the page and the slot all count from 1, hence the -1 before dividing and the
        // +1 after. With 4 slots to a page, index 4 gives page 1, slot 4 and index 6 gives page 2,
        // slot 2; without the -1, index 4 would land on page 2, slot 1.
        return book.slotCentre((*index - 1) / kSlots + 1, (*index - 1) % kSlots + 1);
    }

    // The use button the bag shows on the cell of the named item, or null.
    engine::Node* useButtonOf(const std::string& item) {
        const auto bag = client.window<InventoryUI>(eUI::UI_INVENTORY);
        // Without a bag window the loop does not run. Positions past 30 are not searched, so an
        // item further down counts as missing.
        for (int index = 1; bag && index <= 30; ++index) {
            engine::ui::Widget* middle = bag->getObjectBtn(index);
            engine::Node* cell = middle != nullptr ? middle->getParent() : nullptr;
            // The label is looked up below this one cell, so the name and the button returned
            // belong together. A missing cell, a missing label and a label that is not a Text all
            // end as null and are passed over.
            const auto* name =
                cell != nullptr ? dynamic_cast<engine::ui::Text*>(under(*cell, "Label_name")) : nullptr;
            if (name == nullptr || name->getString() != item) {
                continue;
            }
            // The middle button wins when both are visible. If neither is, the search goes on to
            // later cells of the same name. The result is a plain pointer into the scene tree, so
            // look it up again for each use.
            for (const char* button : {"Button_middle", "Button_right"}) {
                if (engine::Node* found = under(*cell, button); found != nullptr && found->isVisible()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // The buy button of the store gift list's first row, or null while the list is not drawn.
    engine::Node* firstGiftButton() {
        engine::Node* list = client.find("//Panel_giftlist");
        if (list == nullptr || !list->isVisible()) {
            return nullptr;
        }
        for (const auto& child : list->getChildren()) {
            // The table is known by its type, not its name. The first one found decides: if its
            // first cell is not there, the answer is null.
            if (auto* table = dynamic_cast<engine::ui::TableView*>(child.get())) {
                engine::ui::TableViewCell* cell = table->cellAtIndex(0);
                return cell != nullptr ? engine::ui::findByName(cell, "//Button_buy") : nullptr;
            }
        }
        return nullptr;
    }

    // A floating tip, whether it came through the tip hook or was opened as a window.
    bool tipSeen(const std::string& text) {
        // "//Text_1" is not tied to one window, so the tip window must be shown before the text
        // counts.
        return tipShown(text) || (shown(eUI::UI_CommonUIShowTips) && client.text("//Text_1") == text);
    }
};

TEST_F(WindowNewPlayerRoads, TheVipZeroPackIsBoughtInTheStoreAndOpenedFromTheBag) {
    ASSERT_NO_FATAL_FAILURE(pastTheGuide());
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_STORE) && !shown(eUI::UI_WAITINGLAYER); },
                          [&] { clickTab(6); }, 30));
    const auto store = client.window<StoreUI>(eUI::UI_STORE);
    ASSERT_TRUE(store);
    // Tab 3 is reached by way of tab 2: from tab 1 the clicks are tab 2, then tab 3. On tab 3 with
    // no list drawn, the step goes back to tab 2 and so enters tab 3 afresh.
    ASSERT_TRUE(playUntil([&] { return store->tab() == 3 && firstGiftButton() != nullptr; },
                          [&] { clickOn(eUI::UI_STORE, store->tab() == 2 ? "Button_tab3" : "Button_tab2"); },
                          30));
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_CommonAwardTips); },
                          [&] {
                              if (engine::Node* buy = firstGiftButton()) {
                                  clickNode(*buy);
                              }
                          },
                          30))
        << "the pack shows as bought";
    ASSERT_NE(held(), nullptr);
    // The buy step may have clicked more than once, so the exact count also shows that one pack
    // was bought. A missing entry reads as 0 here and fails.
    ASSERT_EQ(held()->items[40900], 1U);
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 60));

    // Read after the purchase, so the pack's price does not enter the sum: 1000 coins before
    // opening must become 51000.
    const double coins = PlayerData::get().getBind();
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_INVENTORY) && useButtonOf("VIP0礼包") != nullptr; },
                          [&] { clickTab(5); }, 30))
        << "the bag offers to open the pack";
    clickNode(*useButtonOf("VIP0礼包"));
    // The step is empty: the single click above has to bring the popup.
    ASSERT_TRUE(
        playUntil([&] { return shown(eUI::UI_CommonAwardTips) && !shown(eUI::UI_WAITINGLAYER); }, [] {}, 10))
        << "the reward popup shows what the pack gave";
    EXPECT_DOUBLE_EQ(PlayerData::get().getBind(), coins + 50000) << "as its use row says";
    // This counts the key itself, so an entry kept with quantity 0 would fail as well.
    EXPECT_EQ(held()->items.count(40900), 0U) << "the pack is used up";
}

TEST_F(WindowNewPlayerRoads, SkippingTheGuideQuestionLeavesTheBackKeyWorking) {
    shell = shell::ClientShell::start(options);
    ASSERT_NE(shell, nullptr);
    client.enterLoginScene();
    // The guide asks whether to go on with it after the first level-up; this player skips.
    ASSERT_TRUE(playUntil(
        [&] {
            // The condition itself presses the button, so the look that finds the question also
            // answers it and ends the wait. The currentStep check keeps a yes-or-no box that
            // appears outside the guide from being taken for the question.
            if (GuideManager::get().currentStep() != nullptr && clickOn(eUI::UI_CommonYesOrNo, "Button_2")) {
                return true;
            }
            return false;
        },
        [&] { toMainCity(); }, 900))
        << "the skip question";
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 120)) << "the guide rests";
    EXPECT_TRUE(GuideManager::get().isAllFinished());
    EXPECT_FALSE(GuideManager::get().isGuiding());

    // The back key on the main city asks whether to quit; the player stays.
    engine::Native& native = engine::Native::get();
    pushKey(shell->window(), SDLK_ESCAPE);
    // The key press needs client time to be handled before the alert can be read.
    client.runFor(0.3);
    ASSERT_NE(native.waitingAlert(), nullptr) << "the back key answers after the skip";
    const std::optional<engine::Rect> stay = shell->window().alertButton(2);
    ASSERT_TRUE(stay);
    click({stay->minX() + stay->size.width / 2, stay->minY() + stay->size.height / 2});
    client.runFor(0.3);
    EXPECT_EQ(native.waitingAlerts(), 0U);
}

TEST_F(WindowNewPlayerRoads, ALevelWonInTheChaptersMovesTheMainHerosAttributesAndThePower) {
    ASSERT_NO_FATAL_FAILURE(pastTheGuide());
    const std::int64_t level = PlayerData::get().getLevel();
    // Held as a copy, so the later level-up cannot change the values compared against.
    const AttrMap before = FormationRuntimeMgr::get().heroResult(1);
    const std::int64_t power = FormationRuntimeMgr::get().getZDL();
    ASSERT_GT(before.count("atk"), 0U);
    ASSERT_TRUE(playUntil(
        [&] {
            // The level alone is not enough: the attributes are read once the battle has closed
            // and no waiting layer is up.
            return PlayerData::get().getLevel() > level && !client.isOpen(eUI::UI_BATTLE) &&
                   !shown(eUI::UI_WAITINGLAYER);
        },
        [&] { fightNewest(); }, 1500))
        << "level " << PlayerData::get().getLevel();
    const AttrMap after = FormationRuntimeMgr::get().heroResult(1);
    EXPECT_GT(after.at("atk"), before.at("atk"))
        << "level " << level << " to " << PlayerData::get().getLevel();
    EXPECT_GT(after.at("maxhp"), before.at("maxhp"));
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), power);
}

TEST_F(WindowNewPlayerRoads, ACheckpointWonWithThreeStarsIsSkippedWhenFoughtAgain) {
    ASSERT_NO_FATAL_FAILURE(pastTheGuide());
    const auto stars = [](std::int64_t checkpoint) -> std::int64_t {
        const auto* record =
            ChapterDataPool::get().getCheckpointInfo2(gamedata::eDupType::DT_Normal, checkpoint);
        // -1 means the client has no record of the checkpoint, so "> 0" below covers both no
        // record and no stars.
        return record != nullptr ? record->Star : -1;
    };
    // The first chapter to its end, checkpoint 1-3 with it.
    ASSERT_TRUE(playUntil(
        [&] {
            return stars(103) > 0 && !client.isOpen(eUI::UI_BATTLE) && !shown(eUI::UI_WAITINGLAYER) &&
                   GuideManager::get().currentStep() == nullptr;
        },
        [&] { fightNewest(); }, 1500));
    ASSERT_EQ(stars(103), 3) << "checkpoint 1-3 won with three stars";
    // VIP 3 would allow the skip too; below it, the three stars are what must allow it.
    ASSERT_LT(PlayerData::get().getVipLevel(), 3);
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 120));
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_BATTLE) && client.window<BattleUI>(eUI::UI_BATTLE); },
                          [&] { fight(103); }, 120));
    tips.clear();
    // Either outcome ends the wait, so a refusal shows up in the checks below and not as a
    // timeout.
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_DUP_NORMAL_WIN) || tipSeen(kSkipRefused); },
                          [&] { clickOn(eUI::UI_BATTLE, "btn_fight"); }, 60));
    EXPECT_FALSE(tipSeen(kSkipRefused)) << "the skip is refused";
    EXPECT_TRUE(shown(eUI::UI_DUP_NORMAL_WIN)) << "the battle skipped to its end";
    EXPECT_FALSE(client.log().contains("the callback is nil")) << "the result windows hand on quietly";
}

TEST_F(WindowNewPlayerRoads, TrustModeOnClearedChaptersEndsWithItsTip) {
    ASSERT_NO_FATAL_FAILURE(pastTheGuide());
    // Every checkpoint the sample chapters hold, won as a player wins them.
    const auto cleared = [] {
        for (const std::int64_t checkpoint : {101, 102, 103, 201, 203}) {
            const auto* record =
                ChapterDataPool::get().getCheckpointInfo2(gamedata::eDupType::DT_Normal, checkpoint);
            // A checkpoint without a record counts as not cleared, just like one with 0 stars.
            if (record == nullptr || record->Star == 0) {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(playUntil(
        [&] {
            return cleared() && !client.isOpen(eUI::UI_BATTLE) && !shown(eUI::UI_WAITINGLAYER) &&
                   GuideManager::get().currentStep() == nullptr;
        },
        [&] { fightNewest(); }, 3000))
        << "level " << PlayerData::get().getLevel();
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 120));
    // Two good outcomes: the trust window opens, or the tip that all is passed comes straight
    // away. The step opens the chapter tab whenever the trust button cannot be pressed.
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_FubenTrustUI) || tipSeen(ChapterCartonUI::kAllPassed); },
                          [&] {
                              if (!clickOn(eUI::UI_CHAPTER, "Button_trust")) {
                                  clickTab(3);
                              }
                          },
                          60));
    // With the tip alone there is no window to start from, and the wait below can hold at its
    // first look.
    if (shown(eUI::UI_FubenTrustUI)) {
        ASSERT_TRUE(clickOn(eUI::UI_FubenTrustUI, "Button_start"));
    }
    // Nothing is clicked here, so trust mode has to end and close its window by itself.
    ASSERT_TRUE(playUntil(
        [&] { return !ChapterDataPool::get().getIsOpenTrust() && !client.isOpen(eUI::UI_FubenTrustUI); },
        [] {}, 30))
        << "trust mode waits behind its window";
    ASSERT_TRUE(playUntil([&] { return inMainCity(); }, [&] { toMainCity(); }, 60)) << "the player goes on";
}

}  // namespace
