#pragma once

// The result windows of the modes beyond the dungeons, opened through the result dispatch as a battle ends.
// Their records are put in the starting features' pools as those features' replies would; the windows they
// hand over to (pick card, message box, the peak road's score window) are probes.

#include "FightEndFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/peakroad/PeakroadWindowIds.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <initializer_list>

namespace fightendtest {

class ModeResultTest : public FightEndTest {
  public:
    void SetUp() override {
        FightEndTest::SetUp();
        for (WindowId id : std::initializer_list<WindowId>{eUI::UI_PickCard, eUI::UI_CommonNewMessage,
                                                           eUI::UI_PeakRoadMyScore}) {
            probeWindow(id);
        }
        // The base fixture probes these for the dispatch cases; here their own classes open.
        useRealWindow(eUI::UI_FightEndJXTZWin, "FightEndJXTZWinUI");
        useRealWindow(eUI::UI_FightEndJXTZLose, "FightEndJXTZLoseUI");
        useRealWindow(eUI::UI_SJZD_WIN, "FightEndSJZDWinUI");
        useRealWindow(eUI::UI_SJZD_LOSE, "FightEndSJZDLoseUI");
    }

    // Dispatches the battle's end and returns the window that opened.
    std::shared_ptr<FightEndBaseUI> finishBattle(const Battle& battle, WindowId expected) {
        setBattle(battle);
        dispatch();
        auto window = client().window<FightEndBaseUI>(expected);
        if (!window) {
            ADD_FAILURE() << eUIToString(expected) << " did not open for fight type " << battle.fightType;
        } else {
            EXPECT_TRUE(window->bindMisses().empty()) << ::testing::PrintToString(window->bindMisses());
        }
        return window;
    }
    // Plays every cell, then taps the armed panel.
    void tapThrough(const std::string& panel) {
        playCells();
        ASSERT_TRUE(client().tap("//" + panel)) << panel;
        client().step();
    }
    // Closes what the case left open and brings the battle window back for the next case.
    void nextCase(WindowId window) {
        client().close(window);
        client().step();
        if (!client().isOpen(eUI::UI_BATTLE)) {
            client().open(eUI::UI_BATTLE);
        }
        battleOvers = 0;
    }
    engine::ui::Text* label(std::string_view path) {
        return dynamic_cast<engine::ui::Text*>(client().find(path));
    }
    engine::Color4B colourOf(std::string_view path) {
        engine::ui::Text* found = label(path);
        return found == nullptr ? engine::Color4B{} : found->getTextColor();
    }
    bool errorLogged(std::string_view part) {
        for (const auto& line : client().log().lines()) {
            if (line.level == engine::log::Level::Error && line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace fightendtest
