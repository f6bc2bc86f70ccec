// A level-60 character in the window, by mouse clicks: from the modes hub it wins the tower's first stage at
// difficulty 1, the daily dungeon's first difficulty, the first training land's conquest and the team
// dungeon's single challenge. What each window announced before the fight is what the role's holdings gain
// after it, and what the result window lists.

#include "WindowSession.h"
#include "support/ShownNodes.h"
#include "support/TempStore.h"

#include "app/ui/FubenModule/VipChapterUI.h"
#include "app/ui/Shen_JZDnew/GodAddressUI.h"
#include "app/ui/wanfa/WanFaUI.h"
#include "devserver/DevServer.h"
#include "devserver/DevServerTeamDup.h"

#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace winpay {
namespace {

// The level handed to logInRaised() at the start of each test here.
constexpr std::uint32_t kLevel = 60;

// The whole number at the end of a shown text ("银币:1200", "x20000").
std::int64_t trailingNumber(std::string_view text) {
    // Walks back from the end over ASCII digits only: "x20000" stops at the x and gives 20000.
    // Separators stop it as well, so "1,200" would give 200. Text without a digit at its end, the
    // empty string included, gives -1, which a caller can tell from a shown 0.
    std::size_t start = text.size();
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') {
        --start;
    }
    return start < text.size() ? std::stoll(std::string(text.substr(start))) : -1;
}

// What the role holds of the kinds a win pays.
struct Holdings {
    // Amounts by currency type, the same numbers as the RewardType constants.
    std::map<std::uint32_t, double> money;
    std::map<std::uint32_t, std::uint32_t> items;
    // Number of heroes held by their defineid, not by the single hero.
    std::map<std::uint32_t, std::uint32_t> heroes;
    std::uint32_t teamScore = 0;
};

// What changed between two holdings, by kind: money and items by their id, heroes by their kind.
std::map<std::string, double> gained(const Holdings& before, const Holdings& after) {
    // One map takes every kind, so the key carries a prefix: currency 5 and item 5 would be "money
    // 5" and "item 5" and cannot collide.
    std::map<std::string, double> gains;
    // The loops walk the later holdings, and a kind absent before counts from 0, so a first-time
    // reward shows its full amount.
    for (const auto& [type, amount] : after.money) {
        const auto was = before.money.find(type);
        // Unchanged kinds are left out: 300 before and 1500 after gives 1200, 300 and 300 gives no
        // entry. That is why comparing the whole map with an expected one also proves that no
        // other listed kind changed.
        if (const double change = amount - (was != before.money.end() ? was->second : 0); change != 0) {
            gains["money " + std::to_string(type)] = change;
        }
    }
    for (const auto& [id, count] : after.items) {
        const auto was = before.items.find(id);
        // The 0.0 matters: it makes the subtraction run in double. With an integer 0 both sides
        // would be unsigned, and going from 5 to 3 would wrap to a huge number instead of giving
        // -2.
        if (const double change = count - (was != before.items.end() ? was->second : 0.0); change != 0) {
            gains["item " + std::to_string(id)] = change;
        }
    }
    for (const auto& [id, count] : after.heroes) {
        const auto was = before.heroes.find(id);
        if (const double change = count - (was != before.heroes.end() ? was->second : 0.0); change != 0) {
            gains["hero " + std::to_string(id)] = change;
        }
    }
    if (after.teamScore != before.teamScore) {
        // The cast comes before the subtraction for the same reason, so a falling score gives a
        // negative change.
        gains["team score"] = static_cast<double>(after.teamScore) - before.teamScore;
    }
    return gains;
}

// Fixture for the four win tests, which share one course: log in at kLevel, openMode() to the
// mode's window, read the announced numbers, take holdings(), fight with battleTo(),
// closeResult(), then compare gained() with the numbers. The holdings must be taken before the
// challenge is clicked, and texts of a window must be read while it is still open.
class WindowWinPayTest : public WindowSession {
  protected:
    WindowWinPayTest() : WindowSession(freshStoreOptions("hg_window_win_pay")) {}
    ~WindowWinPayTest() override { endOnOwnStore(); }

    // Reads the server's state, not what the client displays, so the tests compare windows with
    // what was really credited. The result is a copy, so a snapshot taken before a fight is not
    // changed by it.
    Holdings holdings() {
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        const devserver::Character* role = session != nullptr ? server.roleOf(*session) : nullptr;
        if (role == nullptr) {
            // ADD_FAILURE is used because an ASSERT macro cannot leave a function that returns a
            // value. The test is marked failed and goes on with empty holdings.
            ADD_FAILURE() << "no role on the game side";
            return {};
        }
        const devserver::RoleState& state = *server.roleState(*session);
        // The values are matched to the fields by position: money, items, heroes, teamScore.
        // Reordering Holdings means reordering this line. Heroes start empty and are counted
        // below.
        Holdings held{state.money, state.items, {}, devserver::teamdup::roleState(server, role->guid).score};
        for (const pkt::InventoryPartner& hero : server.heroesOf(*role)) {
            // A new defineid starts at 0, so two heroes of the same kind end as 2.
            ++held.heroes[hero.defineid];
        }
        return held;
    }

    // Stricter than isShown(): a window under the waiting layer does not count yet, so the tests
    // do not go on to click while that layer is up.
    bool shown(WindowId id) { return client.isShown(id) && !client.isShown(eUI::UI_WAITINGLAYER); }

    // The numbers the shown texts of that name end in, in the window's tree order.
    std::vector<std::int64_t> shownNumbers(WindowId id, const std::string& name) {
        // Stays empty while the window or its root node is missing, which lets a caller poll the
        // size until the texts are there.
        std::vector<std::int64_t> numbers;
        const std::shared_ptr<GameUI> window = client.window(id);
        if (window && window->frameNode) {
            forEachShownNode(*window->frameNode, [&](const engine::Node& node) {
                // Only text nodes count, even if another node has the same name. A text that does
                // not end in a digit still adds an entry, -1.
                if (const auto* text = dynamic_cast<const engine::ui::Text*>(&node);
                    text != nullptr && node.getName() == name) {
                    numbers.push_back(trailingNumber(text->getString()));
                }
            });
        }
        return numbers;
    }

    // The shown text of the named node of a window; empty when it is not there.
    std::string textOf(WindowId id, const std::string& name) {
        const std::shared_ptr<GameUI> window = client.window(id);
        engine::Node* node = window && window->frameNode
                                 ? engine::ui::findByName(window->frameNode.get(), "//" + name)
                                 : nullptr;
        // Casting a null node gives null, so a missing window, a missing node and a node that is
        // not a text all end in the empty string. trailingNumber() turns that into -1, which fails
        // the comparisons with expected rewards.
        const auto* text = dynamic_cast<const engine::ui::Text*>(node);
        return text != nullptr ? text->getString() : std::string();
    }

    // The modes hub's tile of a mode, swiped into sight when the list holds it below the screen, then
    // clicked until `opened` is shown.
    ::testing::AssertionResult openMode(const std::string& panel, WindowId opened) {
        // The action takes one step at a time, depending on what is on screen: open the hub, or
        // swipe once, or click the tile. The next attempt looks again from the start, so a step
        // without effect is simply repeated.
        return playUntil(
            [&] { return shown(opened); },
            [&] {
                if (!shown(eUI::UI_WanFaUI)) {
                    clickTab(4);
                    return;
                }
                const auto hub = client.window<WanFaUI>(eUI::UI_WanFaUI);
                engine::Node* tile = engine::ui::findByName(hub->frameNode.get(), "//" + panel);
                // The hub can be shown before it has this tile; returning leaves it to a later
                // attempt.
                if (tile == nullptr) {
                    return;
                }
                const engine::Vec2 at = engine::ui::worldCenter(*tile);
                const engine::Director& director = engine::Director::get();
                const float middle = director.visibleHeight() / 2;
                // Only a tile whose centre lies in the middle 60 percent of the height is clicked.
                // At a visible height of 720 that is from 144 to 576.
                if (at.y < director.visibleHeight() * 0.2F || at.y > director.visibleHeight() * 0.8F) {
                    const float x = director.visibleWidth() / 2;
                    // The drag would bring the tile to the middle, but is limited to a quarter of
                    // the height either way. With a height of 720 and a tile at 100, the wish is
                    // 260 and the drag is 180, from 360 to 540. A tile further away needs several
                    // rounds.
                    const float by = std::clamp(middle - at.y, -middle / 2, middle / 2);
                    pushDrag(shell->window(), {x, middle}, {x, middle + by});
                    // Lets the drag play out before the tile's position is measured again.
                    client.runFor(1);
                    return;
                }
                clickNode(*tile);
            },
            60);
    }

    // The battle played and the result window shown; then its background clicked until it goes.
    ::testing::AssertionResult battleTo(WindowId result) {
        // The empty action means that no click is made during the fight. The limit is far longer
        // than for the other waits, as a whole battle has to run.
        return playUntil([&] { return shown(result); }, [] {}, 300);
    }
    // The battle window stays under its result, so the road waits on it: the background is clicked at a
    // player's pace until the result goes.
    bool closeResult(WindowId result, const std::string& background) {
        // Time of the last click, kept outside the lambda because the lambda runs again on each
        // poll.
        double last = -1;
        return client.runUntil(
            [&] {
                // Tests isOpen(), not shown(): a result under the waiting layer is not shown but
                // still there, and would pass for closed.
                if (!client.isOpen(result)) {
                    return true;
                }
                // Polls come much faster than a player clicks, so a click is made only when more
                // than two click intervals have passed since the last one.
                if (engine::Clock::now() - last > kClickSeconds * 2) {
                    last = engine::Clock::now();
                    clickOn(result, background);
                }
                return false;
            },
            60);
    }
};

TEST_F(WindowWinPayTest, TheTowersDifficultyOnePaysTheSoulCoinsAndHonourItsRowShows) {
    // A fatal failure inside a helper only leaves the helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(logInRaised(kLevel));
    // The index counts from 0 in the hub's mode table, so a change in that table's order changes
    // which mode is opened.
    ASSERT_TRUE(openMode(WanFaUI::modes()[2].panel, eUI::UI_SJZDNEW_GODADDRESSUI));
    const auto tower = client.window<GodAddressUI>(eUI::UI_SJZDNEW_GODADDRESSUI);
    // The layer list and the stage page belong to the same window, so its being shown says nothing
    // about the click; page() tells them apart.
    ASSERT_TRUE(playUntil(
        [&] { return tower->page() == GodAddressUI::STAGE_PAGE && shown(eUI::UI_SJZDNEW_GODADDRESSUI); },
        [&] { clickNode(*tower->challengeButton(1)); }, 30))
        << "layer 1 entered";
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI); },
                          [&] {
                              // The monster's node may be null, in which case this attempt clicks
                              // nothing and the next one asks again.
                              if (engine::Node* monster =
                                      tower->stageMonster(static_cast<std::size_t>(tower->stageIdx()))) {
                                  clickNode(*monster);
                              }
                          },
                          30));
    const std::int64_t coins = trailingNumber(textOf(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI, "Label_coins1"));
    const std::int64_t honour = trailingNumber(textOf(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI, "Label_honour1"));
    // The fixed figures guard against an empty comparison: two unreadable labels would both give
    // -1.
    EXPECT_EQ(coins, 1200);
    EXPECT_EQ(honour, 50);
    const Holdings before = holdings();
    ASSERT_TRUE(clickOn(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI, "Button_challenge1"));
    ASSERT_TRUE(battleTo(eUI::UI_SJZD_WIN));
    ASSERT_TRUE(closeResult(eUI::UI_SJZD_WIN, "Panel_Bg"));
    // Whole-map equality: 1200 of the one currency, 50 of the other, and no other entry, so an
    // extra reward fails the test too.
    EXPECT_EQ(gained(before, holdings()),
              (std::map<std::string, double>{{"money " + std::to_string(RewardType::bind), coins},
                                             {"money " + std::to_string(RewardType::wm), honour}}));
}

TEST_F(WindowWinPayTest, TheDailyDungeonsFirstDifficultyPaysTheRewardItsRowShowsAndItsResultListsIt) {
    ASSERT_NO_FATAL_FAILURE(logInRaised(kLevel));
    ASSERT_TRUE(openMode(WanFaUI::modes()[3].panel, eUI::UI_VIP_CHAPTER));
    const auto daily = client.window<VipChapterUI>(eUI::UI_VIP_CHAPTER);
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_VIP_GROUP); },
                          [&] {
                              // Clicks only when the button exists and is enabled together with
                              // its parents.
                              if (daily->getBtn() != nullptr && daily->getBtn()->isEnabledInTree()) {
                                  clickNode(*daily->getBtn());
                              }
                          },
                          30));
    const std::int64_t count = trailingNumber(textOf(eUI::UI_VIP_GROUP, "Text_Num"));
    // Also catches a missing label, which reads as -1, before the number is used as the
    // expectation.
    ASSERT_GT(count, 0) << "the first difficulty's reward";
    const Holdings before = holdings();
    ASSERT_TRUE(clickOn(eUI::UI_VIP_GROUP, "Button_fight"));
    ASSERT_TRUE(battleTo(eUI::UI_DUP_VIP_RESULT));
    // Has to be read before closeResult(), since textOf() gives an empty string for a window that
    // is gone.
    EXPECT_EQ(trailingNumber(textOf(eUI::UI_DUP_VIP_RESULT, "Label_value")), count)
        << "the result window lists the reward";
    ASSERT_TRUE(closeResult(eUI::UI_DUP_VIP_RESULT, "Panel_Bg"));
    const std::map<std::string, double> gains = gained(before, holdings());
    // Exactly one kind may have changed; it also has to hold before begin() is followed below. The
    // test does not fix which kind it is, only that its amount equals the announced count.
    ASSERT_EQ(gains.size(), 1u) << ::testing::PrintToString(gains);
    EXPECT_EQ(gains.begin()->second, static_cast<double>(count)) << gains.begin()->first;
}

TEST_F(WindowWinPayTest, ATrainingLandsConquestPaysTheRewardsItsWinWindowLists) {
    ASSERT_NO_FATAL_FAILURE(logInRaised(kLevel));
    ASSERT_TRUE(openMode(WanFaUI::modes()[4].panel, eUI::UI_JinDiMainUI));
    ASSERT_TRUE(playUntil([&] { return shown(eUI::UI_JinDiChallengeUI); },
                          [&] { clickOn(eUI::UI_JinDiMainUI, "Button_city1"); }, 30));
    const Holdings before = holdings();
    ASSERT_TRUE(clickOn(eUI::UI_JinDiChallengeUI, "Button_challenge"));
    ASSERT_TRUE(battleTo(eUI::UI_JDXL_WIN));
    std::vector<std::int64_t> listed;
    // The slot number is part of the label's name, counted from 1, while the vector counts from 0:
    // slot 1 lands in listed[0].
    for (int slot = 1; slot <= 3; ++slot) {
        listed.push_back(
            trailingNumber(textOf(eUI::UI_JDXL_WIN, "Label_award_amount" + std::to_string(slot))));
    }
    ASSERT_TRUE(closeResult(eUI::UI_JDXL_WIN, "Panel_Bg"));
    // The sample land 1: 500 coupons, two treasure compasses and fifty refining stones.
    EXPECT_EQ(listed, (std::vector<std::int64_t>{500, 2, 50}));
    // Ties each slot to its kind: slot 1 is the currency with 500, slot 2 is item 40019 with 2,
    // slot 3 is item 40017 with 50. Swapped slots would fail although the numbers themselves are
    // right.
    EXPECT_EQ(gained(before, holdings()),
              (std::map<std::string, double>{{"money " + std::to_string(RewardType::unbind), listed[0]},
                                             {"item 40019", listed[1]},
                                             {"item 40017", listed[2]}}));
}

TEST_F(WindowWinPayTest, TheTeamDungeonsSingleChallengePaysTheScoreCrystalsAndBoxItsWindowsShow) {
    ASSERT_NO_FATAL_FAILURE(logInRaised(kLevel));
    ASSERT_TRUE(openMode(WanFaUI::modes()[11].panel, eUI::UI_GROUPDUP_MAINUI));
    // The page shows the difficulty's box and soul crystals, each with its count.
    ASSERT_TRUE(
        client.runUntil([&] { return shownNumbers(eUI::UI_GROUPDUP_MAINUI, "Text_count").size() == 2; }, 10));
    // Comes in tree order, so the box's count is first and the crystals' second; the comparison
    // below relies on that.
    const std::vector<std::int64_t> announced = shownNumbers(eUI::UI_GROUPDUP_MAINUI, "Text_count");
    const Holdings before = holdings();
    ASSERT_TRUE(clickOn(eUI::UI_GROUPDUP_MAINUI, "Button_single"));
    ASSERT_TRUE(battleTo(eUI::UI_GROUPDUP_BATTLE_WINUI));
    const std::int64_t score = trailingNumber(textOf(eUI::UI_GROUPDUP_BATTLE_WINUI, "Text_score"));
    const std::int64_t crystals = trailingNumber(textOf(eUI::UI_GROUPDUP_BATTLE_WINUI, "Text_crystal"));
    // The announcing page uses the same node name; the window id keeps the two apart.
    const std::int64_t box = trailingNumber(textOf(eUI::UI_GROUPDUP_BATTLE_WINUI, "Text_count"));
    // The score is checked without a bonus, so this text has to agree with the plain 100 expected
    // below.
    EXPECT_EQ(textOf(eUI::UI_GROUPDUP_BATTLE_WINUI, "Text_scoreBonus"), "+0(单人挑战无奖励加成)");
    ASSERT_TRUE(closeResult(eUI::UI_GROUPDUP_BATTLE_WINUI, "Panel_bg"));
    // Difficulty 1 of the sample table: score 100, 39 soul crystals and box 40537.
    EXPECT_EQ(score, 100);
    EXPECT_EQ(crystals, 39);
    EXPECT_EQ(box, 1);
    // Compares the page read before the fight with the result window read after it: both must say
    // 1 and 39.
    EXPECT_EQ(announced, (std::vector<std::int64_t>{box, crystals})) << "the page's box and crystals";
    // The score is kept apart from money and items, so it appears under its own key: 39 crystals,
    // 1 box and 100 points make up the entire gain.
    EXPECT_EQ(gained(before, holdings()),
              (std::map<std::string, double>{{"money " + std::to_string(RewardType::soulcrystal), crystals},
                                             {"item 40537", box},
                                             {"team score", score}}));
}

}  // namespace
}  // namespace winpay
