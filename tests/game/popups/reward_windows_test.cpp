// The reward grid and the pick-one chooser: rows and slots, what a slot shows, the chooser's layout, its
// selection and its answer.

#include "PopupFixture.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/enccenter/EncCenterGiftLayer.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/sevenDay/SevenDayChoiseUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"

namespace popups_testing {
namespace {

constexpr WindowId kGrid = eUI::UI_EncCenterGift;
constexpr WindowId kChooser = eUI::UI_SevenDayChoiseUI;

// The ids run 40001 to 40004 and then start again, while the amount keeps rising, so a fifth entry
// repeats id 40001 with amount 14 instead of 10.
std::vector<EncCenterGiftEntry> gifts(std::size_t count) {
    std::vector<EncCenterGiftEntry> list;
    for (std::size_t i = 0; i < count; ++i) {
        list.push_back({static_cast<int>(RewardType::commodity), 40001 + static_cast<int>(i % 4),
                        10 + static_cast<std::int64_t>(i)});
    }
    return list;
}

class RewardWindowsTest : public PopupTest {
  protected:
    // The row counts from 0, as in the list, but the slots are named from item_1 to item_4. The
    // row has to exist, because neither the item nor the node found in it is checked before use.
    std::vector<bool> visibleSlots(const EncCenterGiftLayer& grid, std::size_t row) {
        std::vector<bool> shown;
        for (int slot = 1; slot <= 4; ++slot) {
            shown.push_back(
                engine::ui::findByName(grid.list()->getItem(row), "//item_" + std::to_string(slot))
                    ->isVisible());
        }
        return shown;
    }

    // The window is opened first and the options follow in an event, which carries the key and the
    // rewards to the chooser already on screen. The key comes back in the answer, so a caller can
    // tell its own choice from another's.
    SevenDayChoiseUI& choose(ChoiceKey key, std::vector<ChoiceReward> options) {
        client->open(kChooser);
        EventManager::sendEvent(evt::SEVEN_CHOISEENTER{key, std::move(options)});
        return *client->window<SevenDayChoiseUI>(kChooser);
    }

    engine::Node* option(int position) { return client->find("//Image_bg_" + std::to_string(position)); }
    // The search starts at the option's own node, because every option holds a check box of the
    // same name.
    bool ticked(int position) {
        return dynamic_cast<engine::ui::CheckBox*>(engine::ui::findByName(option(position), "//CheckBox_btn"))
            ->isSelected();
    }

    // All options carry the amount 5 and the ids wrap after four, so the fifth option looks like
    // the first. Tests that use these tell options apart by position alone.
    static std::vector<ChoiceReward> items(int count) {
        std::vector<ChoiceReward> list;
        for (int i = 0; i < count; ++i) {
            list.push_back({static_cast<int>(RewardType::commodity), 40001 + i % 4, 5});
        }
        return list;
    }
};

TEST_F(RewardWindowsTest, TheGridHasARowPerFourRewardsAndHidesTheSlotsPastTheEnd) {
    // The row count is the number of rewards divided by four, rounded up: 4 rewards fill one row,
    // and 5 need a second one in which only the first slot is visible.
    const struct {
        std::size_t rewards;
        std::size_t rows;
        std::vector<bool> lastRow;
    } cases[] = {{0, 0, {}}, {4, 1, {true, true, true, true}}, {5, 2, {true, false, false, false}}};
    for (const auto& c : cases) {
        client->open(kGrid, EncCenterGiftLayer::Args{gifts(c.rewards)});
        auto grid = client->window<EncCenterGiftLayer>(kGrid);
        ASSERT_EQ(grid->list()->getItemCount(), c.rows) << c.rewards << " rewards";
        // An empty grid has no last row to look at, and c.rows - 1 would wrap around to a huge
        // unsigned index.
        if (c.rows > 0) {
            EXPECT_EQ(visibleSlots(*grid, c.rows - 1), c.lastRow) << c.rewards << " rewards";
        }
        // The same window id is opened again for the next case, so this grid is closed and the
        // client stepped once in between.
        client->close(kGrid);
        client->step();
    }
}

TEST_F(RewardWindowsTest, AGridSlotShowsTheRewardsLookAndCountAndATouchAnywhereCloses) {
    // The count is 15000 because the chooser shortens that very amount to 1.5万, while the grid has
    // to print all its digits.
    client->open(kGrid, EncCenterGiftLayer::Args{{{static_cast<int>(RewardType::commodity), 40002, 15000}}});
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::commodity, 40002);
    // Colours count from 1 and the GlobaVar tables from 0, so colour 1 reads entry 0. The same
    // index picks the name's colour, the background and the frame.
    const auto quality = static_cast<std::size_t>(info.color - 1);
    EXPECT_EQ(client->text("//ListView_3//Text_num"), "15000") << "the count as a plain number";
    EXPECT_EQ(client->text("//ListView_3//Text_name"), info.name);
    const Color3B colour = GlobaVar::COLOR_ARRAY[quality];
    EXPECT_EQ(label("//ListView_3//Text_name")->getTextColor(), rgba(colour.r, colour.g, colour.b));
    EXPECT_EQ(texture("//ListView_3//Image_di_color"), GlobaVar::icon_equip_bg[quality]);
    EXPECT_EQ(texture("//ListView_3//Image_kuang"), "common/" + std::string(GlobaVar::COLOR_FRAM[quality]));
    EXPECT_EQ(texture("//ListView_3//Image_icon"), info.icon);
    EXPECT_GT(client->find("//ProjectNode_1")->getNumberOfRunningActions(), 0u) << "the hint blinks";

    // A touch outside the list closes it after the closing animation.
    ASSERT_TRUE(client->tapAt({10, 10}));
    // The tap only starts the closing, so the window still counts as open here and is gone once
    // 0.2 seconds have run.
    EXPECT_TRUE(client->isOpen(kGrid));
    client->runFor(0.2);
    EXPECT_FALSE(client->isOpen(kGrid));

    // The reward popup's entries are taken as well.
    client->open(kGrid, EncCenterGiftLayer::rewardsOf(std::vector<RewardEntry>{
                            CommonAwardTips::make(4, 40002, 7), CommonAwardTips::make(4, 40001, 3)}));
    // Type, id and count must survive the conversion, and so must the order: 40002 stands before
    // 40001, which a sorted list would turn round.
    EXPECT_EQ(client->window<EncCenterGiftLayer>(kGrid)->entries(),
              (std::vector<EncCenterGiftEntry>{{4, 40002, 7}, {4, 40001, 3}}));
    ASSERT_TRUE(client->tapAt({10, 10}));
    client->runFor(0.2);
    EXPECT_FALSE(client->isOpen(kGrid));
}

TEST_F(RewardWindowsTest, TheChooserSharesItsAreaAmongTheOptionsAndTicksTheFirst) {
    const float width = 520;  // the option area's width in the layout
    const struct {
        int options;
        // At most four options are shown, so the case with five leaves the last one without a
        // slot.
        int shown;
    } cases[] = {{2, 2}, {4, 4}, {5, 4}};
    for (const auto& c : cases) {
        SevenDayChoiseUI& chooser = choose(7, items(c.options));
        EXPECT_EQ(chooser.shownOptions(), static_cast<std::size_t>(c.shown));
        for (int position = 1; position <= 4; ++position) {
            EXPECT_EQ(option(position)->isVisible(), position <= c.shown)
                << c.options << " options, slot " << position;
            if (position <= c.shown) {
                // Each slot is centred in its share of the width, and the share is taken from the
                // options given, not from those shown. Four options stand at 65, 195, 325 and 455.
                // Five make shares of 104, so the four visible ones stand at 52, 156, 260 and 364
                // and the rest of the area stays empty.
                EXPECT_FLOAT_EQ(option(position)->getPositionX(),
                                (position - 0.5f) * width / static_cast<float>(c.options))
                    << c.options << " options, slot " << position;
            }
            // Hidden slots are checked too, so a tick left on one of them would fail the case.
            EXPECT_EQ(ticked(position), position == 1) << c.options << " options, slot " << position;
        }
        client->close(kChooser);
        client->step();
    }
}

TEST_F(RewardWindowsTest, AnOptionShowsItsFrameNameAndAmountInTenThousands) {
    // From ten thousand up the amount is divided by 10000: 15000 gives 1.5万, and 20000 gives 2万
    // without a decimal. 9999 lies just below the limit and stays as it is.
    const struct {
        std::int64_t amount;
        const char* shown;
    } amounts[] = {{15000, "1.5万"}, {20000, "2万"}, {9999, "9999"}};
    for (const auto& a : amounts) {
        // A commodity and a partner stand side by side, so one window shows both frames. Each slot
        // has two frame images, of which exactly one may be visible.
        choose(1, {{static_cast<int>(RewardType::commodity), 40003, a.amount},
                   {static_cast<int>(RewardType::partner), 21001, 1}});
        EXPECT_EQ(label("//Image_bg_1//Label_num")->getString(), a.shown) << a.amount;
        const GlobalFun::ShowInfo item = GlobalFun::getRewardUiInfo(RewardType::commodity, 40003);
        EXPECT_EQ(label("//Image_bg_1//Label_name")->getString(), item.name);
        EXPECT_TRUE(client->find("//Image_bg_1//Image_color2")->isVisible());
        EXPECT_FALSE(client->find("//Image_bg_1//Image_color1")->isVisible());
        // The border lookup takes the colour as it is, without the shift by one that the grid's
        // tables need.
        EXPECT_EQ(texture("//Image_bg_1//Image_color2"), GlobalFun::getQuilityBorder(item.color));
        const GlobalFun::ShowInfo hero = GlobalFun::getRewardUiInfo(RewardType::partner, 21001);
        EXPECT_TRUE(client->find("//Image_bg_2//Image_color1")->isVisible()) << "a hero gets the hero frame";
        EXPECT_FALSE(client->find("//Image_bg_2//Image_color2")->isVisible());
        EXPECT_EQ(texture("//Image_bg_2//Image_color1"), GlobalFun::getHeroBorder(hero.color));
        client->close(kChooser);
        client->step();
    }
}

TEST_F(RewardWindowsTest, OkAnswersTheChosenPositionUnderTheCallersKeyAfterTheWindowHasGone) {
    struct Answer {
        ChoiceKey key;
        int position = 0;
        bool windowOpen = true;
    };
    std::vector<Answer> answers;
    // Whether the window is open is recorded inside the handler, at the moment the answer arrives.
    // Asked after the run, it would read closed whatever the order had been.
    const EventHandler listener([&](const evt::SEVEN_CHOISERESULT& result) {
        answers.push_back({result.key, result.chosen, client->isOpen(kChooser)});
    });
    EventManager::registEvent(EVT::SEVEN_CHOISERESULT, listener);

    SevenDayChoiseUI& chooser = choose(eUI::UI_FestivalActivityMain, items(3));
    // The check box takes no touches itself: the click goes to its option.
    ASSERT_TRUE(client->tapAt(engine::ui::worldCenter(*engine::ui::findByName(option(3), "//CheckBox_btn"))));
    // The first option was ticked on opening, so the click has to move the tick as well as the
    // selection; two ticks at once would fail here.
    EXPECT_EQ(chooser.selected(), 3);
    EXPECT_TRUE(ticked(3));
    EXPECT_FALSE(ticked(1));
    ASSERT_TRUE(client->tap("//Button_ok"));
    EXPECT_TRUE(answers.empty()) << "the answer waits for the closing animation";
    client->runFor(0.2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].key, ChoiceKey(eUI::UI_FestivalActivityMain));
    EXPECT_EQ(answers[0].position, 3);
    EXPECT_FALSE(answers[0].windowOpen);

    // The listener is still registered for this second round, so an answer sent by the close
    // button would raise the count to 2.
    choose(eUI::UI_FestivalActivityMain, items(3));
    ASSERT_TRUE(client->tap("//Button_close"));
    client->runFor(0.2);
    EXPECT_FALSE(client->isOpen(kChooser));
    EXPECT_EQ(answers.size(), 1u) << "closing answers nothing";
    EventManager::unregistEvent(EVT::SEVEN_CHOISERESULT, listener);
}

TEST_F(RewardWindowsTest, ADragAcrossAnOptionDoesNotSelectIt) {
    SevenDayChoiseUI& chooser = choose(2, items(2));
    const engine::Vec2 centre = engine::ui::worldCenter(*option(2));
    // The drag starts and ends on the same x and moves 40 points, beyond the 30 allowed for a
    // click. It begins on option 2 because option 1 is selected from the start, and a wrongly
    // taken click there would not show.
    ASSERT_TRUE(engine::ui::drag(centre, {centre.x, centre.y + 40}));
    EXPECT_EQ(chooser.selected(), 1) << "a touch that moved more than 30 points is no click";
    EXPECT_TRUE(ticked(1));
}

}  // namespace
}  // namespace popups_testing
