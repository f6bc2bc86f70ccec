/*
 * Gives a test a logged-in client whose dungeon state comes from server messages pushed as
 * structs, so the pool is exercised by the same replies it handles in play. SetUp prepares tables,
 * connection and player before the test body runs. The builders make message structs and the push
 * helpers deliver them. Events named in listen() are recorded in sent_ and read back through
 * calls() and count(), while probe() returns what a window was opened with. TearDown unhooks the
 * recorders before the client goes.
 */
#pragma once

// A client on the game server with the dungeon messages loaded, sample tables copied to a folder of its
// own (so a case can replace a table), and probes in place of the windows the dungeon messages open.

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/public/DupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/CleanupExDataPool.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/battle/data/BattleDataPool.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dungeondatatest {

using gamedata::eDupType::DT_Daliy;
using gamedata::eDupType::DT_Elite;
using gamedata::eDupType::DT_General;
using gamedata::eDupType::DT_Normal;
using gamedata::eDupType::DT_Train;

using DungeonDataProbeUI = ProbeWindowUI;

// Main-line chapter 91001: 9101 with a box, 9102 without, 9103 with a box (the last).
inline constexpr std::uint32_t kChapter = 91001;
inline constexpr std::uint32_t kBoxed = 9101;
inline constexpr std::uint32_t kPlain = 9102;
inline constexpr std::uint32_t kLastBoxed = 9103;

// The builders are public and static because storyChapters() calls chapter() from outside any test
// body.
class DungeonDataTest : public ::testing::Test {
  public:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        // The folder lies in the client's temp directory, so the client has to exist before the
        // tables are copied.
        folder_ = client_->tempDir() / "dungeondata-data";
        data_ = std::make_unique<DataFolder>(folder_);
        merge("dup_chapter", R"({
            "91001": {"defineid": 91001, "DefineID": 91001, "Type": 1, "Order": 1, "Name": "试炼", "Tale": false}})");
        merge("dup_check_point", R"({
            "9101": {"defineid": 9101, "Type": 1, "EnterChapter": 91001, "Name": "山道", "Color": 1,
                     "Stamina": 6, "CountLimit": 15, "Box": true,
                     "DropView": [{"RewardType": 4, "DefineID": 40100, "Min": 1, "Max": 1}]},
            "9102": {"defineid": 9102, "Type": 1, "EnterChapter": 91001, "Name": "山寨", "Color": 1,
                     "Stamina": 6, "CountLimit": 15, "Box": false,
                     "FirstDrop": [{"RewardType": 4, "defineid": 40001, "curstack": 7}]},
            "9103": {"defineid": 9103, "Type": 1, "EnterChapter": 91001, "Name": "寨门", "Color": 1,
                     "Stamina": 6, "CountLimit": 15, "Box": true}})");

        // The rows above are merged before the scene and the connection, so whatever these steps
        // read from the tables already includes chapter 91001.
        client_->enterLoginScene();
        client_->connectGameServer();
        InventoryData::get().initData();
        PlayerData::reload();
        // Level 10 lies below the open levels of the daily and story dungeons, so a case about
        // those raises the level itself.
        PlayerData::get().level = 10;
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_ShopPurchasePower, eUI::UI_CommonAwardTips, eUI::UI_BagFull}) {
            probeWindow(probe);
        }
    }

    void TearDown() override {
        // The recorders capture this, so a handler left behind would write into a destroyed
        // fixture on the next send. Handlers that a case registers itself are covered once their
        // events are added to listened_.
        for (const EventId& event : listened_) {
            EventManager::removeObjectAllFunc(event, this);
        }
        // Without this reset the members would go in reverse order of declaration, and data_ would
        // be destroyed while the client still runs.
        client_.reset();
    }

    void table(std::string_view name, std::string_view json) { data_->table(name, json); }
    // Adds rows to the copied table, keeping the sample's own.
    void merge(std::string_view name, std::string_view rows) { data_->merge(name, rows); }

    // Every send of the events, with their arguments, from now on.
    void listen(std::initializer_list<EventId> events) {
        for (const EventId& event : events) {
            listened_.push_back(event);
            // The record is keyed by the event's text, and the event is captured by value because
            // the initializer list is gone when the handler runs.
            EventManager::registEvent(event, EventHandler([this, event](const EventArgs& args) {
                                          sent_[event.toString()].push_back(args);
                                      }),
                                      this);
        }
    }
    // Indexing creates an empty list for an event that was never sent, so count() gives 0 rather
    // than failing. The reference is good until forget() clears the map.
    const std::vector<EventArgs>& calls(const EventId& event) { return sent_[event.toString()]; }
    std::size_t count(const EventId& event) { return calls(event).size(); }
    // Drops the records only; the handlers stay registered and go on recording.
    void forget() { sent_.clear(); }

    template <class S>
    void push(PacketId type, const S& msg) {
        client_->push(type, msg);
    }

    static pkt::S2C_ChapterInfo chapter(std::uint32_t id, std::uint8_t type, bool tale = false) {
        pkt::S2C_ChapterInfo info;
        info.DefineID = id;
        info.Type = type;
        info.Tale = tale;
        return info;
    }
    static pkt::S2C_GetCheckPointInfo checkpoint(std::uint32_t id, std::uint8_t type, std::uint8_t star,
                                                 bool boxTaken = false) {
        pkt::S2C_GetCheckPointInfo info;
        info.DefineID = id;
        info.Type = type;
        info.Star = star;
        info.TakeBoxReward = boxTaken;
        return info;
    }
    void pushChapters(std::uint8_t type, std::vector<pkt::S2C_ChapterInfo> chapters) {
        pkt::S2C_GetChapters msg;
        msg.Type = type;
        msg.Container = std::move(chapters);
        push(PktType::S2C_GetChapters, msg);
    }
    void pushCheckpoints(std::uint8_t type, std::uint32_t chapterId,
                         std::vector<pkt::S2C_GetCheckPointInfo> list) {
        pkt::S2C_GetCheckPoints msg;
        msg.Type = type;
        msg.ChapterID = chapterId;
        msg.Container = std::move(list);
        push(PktType::S2C_GetCheckPoints, msg);
    }
    // Main-line chapter 91001 with its three checkpoints at the given stars; 3 stars a checkpoint.
    void mainChapter(std::uint8_t boxed, std::uint8_t plain, std::uint8_t last) {
        // The totals are derived from the stars, so the chapter and its checkpoints agree: (3, 3,
        // 0) gives 6 received stars and 2 passes. The chapter is pushed before its checkpoints.
        pkt::S2C_ChapterInfo info = chapter(kChapter, DT_Normal);
        info.ReceivedStar = static_cast<std::uint32_t>(boxed + plain + last);
        info.TotalStar = 9;
        info.TotalPassCount = static_cast<std::uint32_t>((boxed > 0) + (plain > 0) + (last > 0));
        pushChapters(DT_Normal, {info});
        pushCheckpoints(DT_Normal, kChapter,
                        {checkpoint(kBoxed, DT_Normal, boxed), checkpoint(kPlain, DT_Normal, plain),
                         checkpoint(kLastBoxed, DT_Normal, last)});
    }
    // PassedStar stays unset here; a DT_Train case fills in the flags itself.
    static pkt::S2C_DupResult result(std::uint32_t id, bool win, std::uint8_t star,
                                     std::uint8_t type = DT_Normal) {
        pkt::S2C_DupResult msg;
        msg.Type = type;
        msg.DefineID = id;
        msg.WinFlag = win;
        msg.Star = star;
        return msg;
    }

    void setStamina(std::int64_t value) { PlayerData::get().AutoIncValue[11].curcount = value; }
    void setVip(std::int64_t level) {
        // The whole record is replaced, so fields other than the level return to their defaults.
        VipRecord vip;
        vip.level = level;
        PlayerData::get().vip = vip;
    }

    // The arguments the probe window was opened with; fails when it is not open.
    UIArgs probe(WindowId id) {
        auto window = client_->window<DungeonDataProbeUI>(id);
        if (!window) {
            // ADD_FAILURE marks the test failed without returning, since the ASSERT macros cannot
            // be used in a function that returns a value.
            ADD_FAILURE() << eUIToString(id) << " is not open";
            return {};
        }
        return window->opened;
    }

    ChapterDataPool& pool() { return ChapterDataPool::get(); }
    TestClient& client() { return *client_; }

    std::unique_ptr<TestClient> client_;
    std::filesystem::path folder_;
    std::unique_ptr<DataFolder> data_;
    // May hold an event more than once, as listen() appends without looking for it.
    std::vector<EventId> listened_;
    std::map<std::string, std::vector<EventArgs>> sent_;
};

}  // namespace dungeondatatest
