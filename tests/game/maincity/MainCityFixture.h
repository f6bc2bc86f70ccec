#pragma once

// Each case enters a fresh main scene through the test client: the start bar opens the real main city
// screen; the other five tab windows and the windows a case covers them with are probes that record how they
// were opened.

#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainUI.h"
#include "app/ui/MainModule/StartBarUI.h"

#include "engine/base/Clock.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Stands in for the windows of other features: records each opening with its arguments.
class MainCityProbeUI : public GameUI {
  public:
    struct Opening {
        WindowId id;
        UIArgs args;
    };
    static std::vector<Opening>& openings();
    static std::vector<Opening> openingsOf(WindowId id);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    UIArgs args_;
    bool recorded_ = false;
};

struct ProbeRow {
    int layer = 1;
    int hideOther = 0;
    int isClose = 0;
};
void probeRow(WindowId id, ProbeRow shape = {});

class MainCityTest : public ::testing::Test {
  protected:
    MainCityTest();
    ~MainCityTest() override;

    // Enters the main scene; the start bar opens the main city screen.
    MainUI& enterMainCity();
    MainUI* mainCity() { return client.window<MainUI>(eUI::UI_Main).get(); }
    StartBarUI* startBar() { return client.window<StartBarUI>(eUI::UI_STARTBAR).get(); }
    // Records every send of the event: its argument lists.
    std::vector<EventArgs>& watch(EvtId event);
    bool visible(std::string_view path);
    // The game server's answer to a market request, which ends the wait for it.
    void answerMarket();
    std::vector<std::string> tips;

    TestClient client;

  private:
    std::map<int, std::vector<EventArgs>> watched_;
};
