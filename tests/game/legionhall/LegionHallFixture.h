#pragma once

// The stored account in the main scene over the devserver, with the guild messages loaded, on a fixed clock;
// the player is put into a guild of the devserver's world at a chosen position. The yes/no box and the
// not-enough-currency dialog are probes, so a test reads what they were opened with and answers them.

#include "game/login/LoginRoadFixture.h"

#include "support/ProbeWindow.h"

#include "devserver/DevServerLegion.h"

#include "app/global/EVT.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionHall.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace legionhalltest {

// Wednesday 30 December 2026, 13:00 in the server's zone.
inline constexpr std::int64_t kNow = 1798606800;
inline constexpr std::uint32_t kDay = 86400;
inline constexpr std::uint32_t kFixtureGuild = 11;
inline constexpr std::uint8_t kUnbind = RewardType::unbind;

class LegionHallTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(idle()) << "the burst's replies";
        probeWindow(eUI::UI_CommonNewMessage);
        // Floating tips opened with a text, not only those by text id.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
        session_ = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session_, nullptr);
        role_ = server.roleOf(*session_);
        ASSERT_NE(role_, nullptr);
    }

    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }

    bool idle() {
        return waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); });
    }

    // A new guild of level `level` led by the player, with `recruits` more members.
    devserver::LegionGuild& foundGuild(std::uint32_t level = 1, std::size_t recruits = 0) {
        devserver::LegionGuild& guild = devserver::legion::found(server, *role_, "试剑堂", 101);
        guild.base.faclevel = level;
        devserver::legion::addRecruits(server, guild, recruits, 30);
        return guild;
    }
    // The fixture guild 11 with the player in it at `position` (2 deputy, 3 member).
    devserver::LegionGuild& joinGuild(std::uint8_t position) {
        devserver::LegionGuild& guild = *devserver::legion::guildById(server, kFixtureGuild);
        devserver::legion::join(server, guild, devserver::legion::memberFor(*role_, position));
        return guild;
    }
    devserver::LegionGuild* myGuild() { return devserver::legion::guildOf(server, role_->guid); }

    // Coupons on both sides.
    void setCoupons(double amount) {
        server.roleState(*session_)->money[kUnbind] = amount;
        PlayerData::get().MoneyBag[RewardType::unbind] = amount;
    }

    int received(PacketId type) const { return server.countReceived(packetId(type)); }

    // Fetches the guild as the hub does, opens the hall and waits for its own base record and member list.
    std::shared_ptr<LegionHall> openHall() {
        LegionMsg::getLegionBaseInfo();
        LegionMsg::getMemberList();
        EXPECT_TRUE(idle());
        client.open(eUI::UI_LegionHallUI);
        EXPECT_TRUE(idle());
        auto hall = client.window<LegionHall>(eUI::UI_LegionHallUI);
        EXPECT_TRUE(hall != nullptr);
        EXPECT_TRUE(waitFor([this] { return memberList() != nullptr && memberList()->getItemCount() > 0; }));
        return hall;
    }
    engine::ui::ListView* memberList() {
        return dynamic_cast<engine::ui::ListView*>(client.find("//ListView_member"));
    }
    // Row index (from 1) of the member in the client's list; 0 when absent.
    static std::size_t rowOf(const std::string& memid) {
        const auto& list = g_getLegionActor().memberList();
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (list[k]->memid == memid) {
                return k + 1;
            }
        }
        return 0;
    }
    // The shown buttons of a row, as the hall's button table names them.
    LegionHall::RowButtons shownButtons(std::size_t index) {
        LegionHall::RowButtons shown;
        engine::Node* row = memberList()->getItem(index - 1);
        const auto picture = [&](const char* name) {
            auto* button = dynamic_cast<engine::ui::Button*>(under(*row, name));
            return button != nullptr && button->isVisible() ? button->getNormalFile() : std::string();
        };
        shown.upper = picture("Button_up");
        shown.lower = picture("Button_down");
        shown.middle = picture("Button_middle");
        return shown;
    }

    // The last yes/no box's arguments; its text is empty when none opened since the last take.
    CommonNewMessageBox::Args takeBox() {
        auto box = client.window<ProbeWindowUI>(eUI::UI_CommonNewMessage);
        if (!box) {
            return {};
        }
        auto args = box->opened.getOr<CommonNewMessageBox::Args>(0, {});
        client.close(eUI::UI_CommonNewMessage);
        client.step();
        return args;
    }

    devserver::Session* session_ = nullptr;
    devserver::Character* role_ = nullptr;
};

}  // namespace legionhalltest
