#pragma once

// A client in the main scene with the layered tower's messages loaded and an empty tower state; message
// boxes, tips and the windows the dialogs lead to are probes, so a case reads what they were opened with.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/wanfa/Wanfa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace towerdialogs {

class TowerDialogFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        tower().reset();
        PlayerData::reload();
        CoreHooks::get().showTips = [this](const std::string& text) { tips.push_back(text); };
        CoreHooks::get().isGuideLoaded = [] { return true; };
        for (const WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_CommonUIMsgBox, eUI::UI_CommonUIShowTips, eUI::UI_WUXIANZIYUAN_UI,
                 eUI::UI_ShopGoldNotEnough, eUI::UI_BuZhen}) {
            probeWindow(id);
        }
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          const auto tip =
                                              client.window<ProbeWindowUI>(eUI::UI_CommonUIShowTips);
                                          tips.push_back(tip->opened.get<CommonUIShowTips::Args>(0).text);
                                          client.close(eUI::UI_CommonUIShowTips);
                                      }
                                  }),
                                  this);
    }
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }

    static Shen_JZDProtocol& tower() { return Shen_JZDProtocol::get(); }
    static void setMoney(std::int64_t kind, double amount) { PlayerData::get().MoneyBag[kind] = amount; }

    // The open message box's arguments; an empty text when none is open.
    CommonUIMsBox::Args msgBox() {
        const auto box = client.window<ProbeWindowUI>(eUI::UI_CommonUIMsgBox);
        return box ? box->opened.get<CommonUIMsBox::Args>(0) : CommonUIMsBox::Args{};
    }
    // A tap on the dark background, away from every panel and the start bar.
    bool tapBackground() { return client.tapAt({20, 900}); }
    bool tipShown(const std::string& text) const {
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }

    TestClient client;
    std::vector<std::string> tips;
};

}  // namespace towerdialogs
