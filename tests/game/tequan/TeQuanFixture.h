/*
 * Builds the state that a privilege sweep test starts from, then lets the test play the server.
 * SetUp() writes the tables, fixes the clock, brings the client into the main scene and sets the
 * player's values, in that order. After that a test pushes packets through helpers such as
 * privileges(), checkpoints() and reply(), and reads the outcome from lastSweep(), sweeps(),
 * takeTip() and hookTips_. The push helpers do not call step() themselves. The constants repeat
 * numbers from the JSON rows in SetUp(), so the two must change together.
 */
#pragma once

// A client in the main scene with the dungeon, privilege, inventory and player messages loaded, the sample
// tables plus this suite's chapters and checkpoints, and probes in place of the windows the privileges open
// but do not own.

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/public/BagPacket.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/PrivilegePacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/tequan/TeQuanActiveDataPool.h"
#include "app/ui/tequan/TeQuanMsg.h"

#include "engine/base/Clock.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tequantest {

// SetUp() pins the clock to this value, so time does not advance between the steps of a test and
// results that depend on it stay repeatable.
inline constexpr std::int64_t kNow = 1'700'000'000;
// Main line: chapter 95001 holds 9501-9503, chapter 95002 holds 9511; elite chapter 96001 holds 9601.
inline constexpr std::uint32_t kChapter = 95001;
inline constexpr std::uint32_t kNextChapter = 95002;
inline constexpr std::uint32_t kEliteChapter = 96001;
inline constexpr std::uint32_t kFoot = 9501;    // stamina 6, 5 a day, drops an item
inline constexpr std::uint32_t kSlope = 9502;   // stamina 10, 5 a day, drops a hero
inline constexpr std::uint32_t kTop = 9503;     // stamina 12, 3 a day, drops equipment
inline constexpr std::uint32_t kValley = 9511;  // stamina 6, 5 a day
inline constexpr std::uint32_t kElite = 9601;   // stamina 12, 3 a day
// Both kinds are keys into PlayerData's AutoIncValue, where curcount holds the current amount.
inline constexpr std::int64_t kStaminaKind = 11;
inline constexpr std::int64_t kWarTokenKind = 13;

class TeQuanTest : public ::testing::Test {
  public:
    void SetUp() override {
        // The client has to exist first, because the data folder is placed under its temporary
        // directory.
        client_ = std::make_unique<TestClient>();
        folder_ = client_->tempDir() / "tequan-data";
        data_ = std::make_unique<DataFolder>(folder_);
        merge("dup_chapter", R"({
            "95001": {"defineid": 95001, "DefineID": 95001, "Type": 1, "Order": 1, "Name": "试炼山"},
            "95002": {"defineid": 95002, "DefineID": 95002, "Type": 1, "Order": 2, "Name": "幽谷"},
            "96001": {"defineid": 96001, "DefineID": 96001, "Type": 2, "Order": 1, "Name": "精英试炼山"}})");
        // EnterChapter ties a checkpoint to its chapter row, and Type must match that chapter's: 1
        // for the main line, 2 for elite. The three checkpoints of 95001 each carry a different
        // RewardType (4 item, 1 hero, 2 equipment), so a test picks a kind of drop by picking a
        // checkpoint; 9511 and 9601 list no drops.
        merge("dup_check_point", R"({
            "9501": {"defineid": 9501, "DefineID": 9501, "Type": 1, "EnterChapter": 95001, "Name": "山脚",
                     "Color": 1, "ShowPartnerId": 21001, "Stamina": 6, "CountLimit": 5, "Dialog": "小心脚下",
                     "DropView": [{"RewardType": 4, "DefineID": 40002, "Min": 1, "Max": 1}]},
            "9502": {"defineid": 9502, "DefineID": 9502, "Type": 1, "EnterChapter": 95001, "Name": "山腰",
                     "Color": 2, "ShowPartnerId": 21001, "Stamina": 10, "CountLimit": 5,
                     "DropView": [{"RewardType": 1, "DefineID": 21001, "Min": 1, "Max": 1}]},
            "9503": {"defineid": 9503, "DefineID": 9503, "Type": 1, "EnterChapter": 95001, "Name": "山顶",
                     "Color": 1, "ShowPartnerId": 21001, "Stamina": 12, "CountLimit": 3,
                     "DropView": [{"RewardType": 2, "DefineID": 10001, "Min": 1, "Max": 1}]},
            "9511": {"defineid": 9511, "DefineID": 9511, "Type": 1, "EnterChapter": 95002, "Name": "谷口",
                     "Color": 1, "ShowPartnerId": 21001, "Stamina": 6, "CountLimit": 5, "DropView": []},
            "9601": {"defineid": 9601, "DefineID": 9601, "Type": 2, "EnterChapter": 96001, "Name": "险峰",
                     "Color": 1, "ShowPartnerId": 21001, "Stamina": 12, "CountLimit": 3, "DropView": []}})");
        merge("commoditys", R"({
            "40003": {"defineid": 40003, "name": "体力丹", "pos": "nomalcom", "color": 2, "icon": 40003}})");
        // Room for 100 of each by default; a test about a full bag calls bagLimits() again with
        // smaller numbers.
        bagLimits(100, 100, 100);

        engine::Clock::setFixed(static_cast<double>(kNow));
        client_->connectGameServer();
        client_->enterMainScene();
        InventoryData::get().initData();
        PlayerData::reload();
        // Player values are written after reload(), so that loading the record cannot replace
        // them.
        PlayerData& player = PlayerData::get();
        player.level = 30;
        player.guid = "role-9";
        // Enough for any single checkpoint's daily runs, the dearest being 9502 at 5 x 10 = 50,
        // but not for all of chapter 95001: 5 x 6 + 5 x 10 + 3 x 12 = 116.
        setStamina(100);
        PlayerData::get().AutoIncValue[kWarTokenKind].curcount = 10;
        // The lambda captures the fixture and appends to hookTips_, so these tips never reach the
        // tip window that takeTip() reads.
        CoreHooks::get().showTips = [this](const std::string& text) { hookTips_.push_back(text); };
        // An awaited reply hides the waiting layer only once the guide is there.
        CoreHooks::get().isGuideLoaded = [] { return true; };
        // takeTip() depends on UI_CommonUIShowTips being in this list, since it looks that window
        // up as a ProbeWindowUI.
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_CommonUIShowTips, eUI::UI_BagFull, eUI::UI_ShopPurchasePower, eUI::UI_CommonUIMsgBox,
                 eUI::UI_ShopGoldNotEnough, eUI::UI_HELP}) {
            probeWindow(probe);
        }
        client_->step();
    }

    // Destroys the client while data_ and the other members still exist; left to the destructor,
    // members would go in reverse order and data_ would be gone before it. client() must not be
    // used afterwards.
    void TearDown() override { client_.reset(); }

    // Adds rows to the copied table, keeping the sample's own.
    void merge(std::string_view name, std::string_view rows) { data_->merge(name, rows); }
    // Bag limits at VIP 0: heroes, equipment, treasures.
    void bagLimits(int heroes, int equipment, int treasures) {
        // The row is assembled as text around the three numbers: bagLimits(5, 100, 100) yields
        // "bagLimit_1": 5, "bagLimit_3": 100, "bagLimit_5": 100. The limits 7 and 19 stay at 50
        // whatever is passed.
        merge("viptimes", R"({"0": {"defineid": 0, "bagLimit_1": )" + std::to_string(heroes) +
                              R"(, "bagLimit_3": )" + std::to_string(equipment) + R"(, "bagLimit_5": )" +
                              std::to_string(treasures) + R"(, "bagLimit_7": 50, "bagLimit_19": 50}})");
    }

    void setStamina(std::int64_t value) { PlayerData::get().AutoIncValue[kStaminaKind].curcount = value; }
    // Sends a one-row "updateone" patch instead of writing to InventoryData, so the count arrives
    // the way a server update does. The id is narrowed to 32 bits.
    void holdItems(std::int64_t defineid, std::uint32_t count) {
        pkt::SC_InventoryList patch;
        patch.operate = "updateone";
        patch.items = {{static_cast<std::uint32_t>(defineid), count, 0}};
        client_->push(PktType::S2C_InventoryList, patch);
    }

    // The server's chapter list of a dungeon type.
    void chapters(std::uint8_t type, const std::vector<std::uint32_t>& ids) {
        pkt::S2C_GetChapters list;
        list.Type = type;
        for (const std::uint32_t id : ids) {
            pkt::S2C_ChapterInfo chapter;
            chapter.DefineID = id;
            // Each chapter takes the type of the whole list, so one call cannot mix main line and
            // elite. An empty ids sends an empty list.
            chapter.Type = type;
            list.Container.push_back(chapter);
        }
        client_->push(PktType::S2C_GetChapters, list);
    }
    // The type defaults to the main line, so an elite record has to spell out all arguments, as in
    // record(kElite, 3, 0, 0, 2).
    static pkt::S2C_GetCheckPointInfo record(std::uint32_t id, std::uint8_t star, std::uint32_t used = 0,
                                             std::uint32_t bought = 0, std::uint8_t type = 1) {
        pkt::S2C_GetCheckPointInfo one;
        one.DefineID = id;
        one.Type = type;
        one.Star = star;
        one.UsedCountLimit = used;
        one.UsedBuyCount = bought;
        return one;
    }
    // The server's checkpoint list of a chapter.
    void checkpoints(std::uint8_t type, std::uint32_t chapter, std::vector<pkt::S2C_GetCheckPointInfo> list) {
        // The type given here is not copied into the records; the caller keeps them in agreement.
        pkt::S2C_GetCheckPoints reply;
        reply.Type = type;
        reply.ChapterID = chapter;
        reply.Container = std::move(list);
        client_->push(PktType::S2C_GetCheckPoints, reply);
    }
    // The privileges as the server reports them.
    void privileges(std::vector<pkt::TeQuanActiveItem> list) {
        // The copy must be taken before the move below, which leaves list unspecified.
        // answerPrivileges() resends this copy, or an empty list if nothing was reported yet.
        reported_ = list;
        pkt::SC_TeQuanActiveData reply;
        reply.buylist = std::move(list);
        client_->push(PktType::SC_TeQuanActiveData, reply);
    }
    // Answers a window's request for the privilege list with what the server reported last.
    void answerPrivileges() { privileges(reported_); }
    static pkt::TeQuanActiveItem bought(std::uint32_t id, std::uint32_t secondsLeft) {
        return {id, 1, 0, secondsLeft};
    }

    static pkt::S2C_CleanUp swept(std::uint32_t checkpoint, int times, std::uint32_t exp = 100,
                                  std::uint32_t bind = 200) {
        pkt::S2C_CleanUp one;
        one.CleanUpType = 1;
        // Numbers travel as text: swept(9501, 5) gives "9501", "5", "0". Exp and Bind are sent as
        // passed and are not multiplied by times.
        one.Param = {std::to_string(checkpoint), std::to_string(times), "0"};
        one.Exp = exp;
        one.Bind = bind;
        return one;
    }
    // Unlike swept(), Param holds just the owner, and the damage is a string.
    static pkt::S2C_CleanUp demon(const std::string& owner) {
        pkt::S2C_CleanUp one;
        one.CleanUpType = 3;
        one.Param = {owner};
        one.Cost = 1;
        one.Damage = "1200";
        return one;
    }
    // One packet carries all results, so entries from swept() and demon() can be mixed in a single
    // answer.
    void reply(std::vector<pkt::S2C_CleanUp> list) {
        client_->push(PktType::SC_TeQuanCleanOut, pkt::SC_TeQuanCleanOut{std::move(list)});
    }
    std::optional<pkt::CS_TeQuanCleanOut> lastSweep() {
        return client_->lastSent<pkt::CS_TeQuanCleanOut>(PktType::CS_TeQuanCleanOut);
    }
    // Comparing this count before and after an action shows whether a request went out, which
    // lastSweep() cannot tell once an earlier one exists.
    std::size_t sweeps() { return client_->sentCount(PktType::CS_TeQuanCleanOut); }

    // The floating tip shown since the last look, and closes it; "" when none shows.
    std::string takeTip() {
        const auto window = client_->window<ProbeWindowUI>(eUI::UI_CommonUIShowTips);
        if (!window) {
            return "";
        }
        // The text is copied out before the window closes, and the step() after it lets the close
        // run, so a second call does not find the same tip. A tip with empty text looks the same
        // as no tip.
        const std::string text = window->opened.get<CommonUIShowTips::Args>(0).text;
        client_->close(eUI::UI_CommonUIShowTips);
        client_->step();
        return text;
    }

    TeQuanActiveDataPool& pool() { return TeQuanActiveDataPool::get(); }
    TestClient& client() { return *client_; }

    std::unique_ptr<TestClient> client_;
    std::filesystem::path folder_;
    std::unique_ptr<DataFolder> data_;
    // The tips of the function-open checks.
    std::vector<std::string> hookTips_;
    std::vector<pkt::TeQuanActiveItem> reported_;
};

}  // namespace tequantest
