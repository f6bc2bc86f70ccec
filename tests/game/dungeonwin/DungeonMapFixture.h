#pragma once

// The chapter book and the checkpoint map on the sample chapters (main line 11001 and 11002, elite 12001)
// with the sample stage maps and book pages. The windows they open but do not own are probes; a story talk
// is recorded with its end call, which the case runs; `cover()` and `uncover()` stand for the battle window
// hiding the maps and giving them back.

#include "DungeonWinFixture.h"

#include "app/global/EventManager.h"
#include "app/ui/FubenModule/ChapterCartonUI.h"
#include "app/ui/FubenModule/CheckpointUI.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/guide/GuideEvents.h"
#include "app/ui/knight/LevelUpPopup.h"
#include "app/ui/knight/LevelupUI.h"

#include <functional>
#include <initializer_list>
#include <utility>

namespace dungeonwintest {

struct Talk {
    int id = 0;
    std::function<void()> onEnd;
};

class DungeonMapTest : public DungeonWinTest {
  public:
    void SetUp() override {
        DungeonWinTest::SetUp();
        merge("commoditys", R"({"40003": {"defineid": 40003, "name": "体力丹", "pos": "nomalcom", "color": 2,
                                          "icon": 40003}})");
        merge("partnerbase", R"({"50001": {"defineid": 50001, "pos": "partner", "name": "山贼", "color": 2,
                                           "faceID": 50001, "modelID": 50001}})");
        for (WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_CHECKPOINT_INFO, eUI::UI_DUP_STORY, eUI::UI_BOX, eUI::UI_STAR_TOP, eUI::UI_LevelupUI,
                 eUI::UI_StoryTalk, eUI::UI_EnemyInvasionInfo, eUI::UI_EnemyInvasion, eUI::UI_STORY_CHAPTER,
                 eUI::UI_TEQQUANDUP_MAIN_UI, eUI::UI_WAITINGLAYER, eUI::UI_Main}) {
            probeWindow(probe);
        }
        // The battle window hides every window below it.
        UiRow battle;
        battle.defineid = static_cast<std::int64_t>(eUI::UI_BATTLE);
        battle.ClassName = "ProbeWindowUI";
        battle.IsSingle = 1;
        battle.HideOther = 1;
        battle.UiType = 3;
        battle.UiName = "战斗";
        UiTable::setRow(battle);
        talkHandler_ = EventHandler([this](const evt::GUIDE_STORYSTART& story) {
            talks_.push_back({story.talkId, story.onEnd});
        });
        EventManager::registEvent(talkHandler_, this);
        // What the clean client logged while it started is not these cases' business.
        client().log().clear();
    }
    void TearDown() override {
        EventManager::unregistEvent(talkHandler_, this);
        LevelUpPopup::holdForTest(false);
        DungeonWinTest::TearDown();
    }

    static pkt::S2C_ChapterInfo chapter(std::uint32_t id, std::uint8_t type, std::uint32_t received,
                                        std::uint32_t total, std::vector<pkt::DupStarEncInfo> boxes = {}) {
        pkt::S2C_ChapterInfo info;
        info.DefineID = id;
        info.Type = type;
        info.ReceivedStar = received;
        info.TotalStar = total;
        info.StarEncList = std::move(boxes);
        return info;
    }
    void chapters(std::uint8_t type, std::vector<pkt::S2C_ChapterInfo> list) {
        pkt::S2C_GetChapters msg;
        msg.Type = type;
        msg.Container = std::move(list);
        client().push(PktType::S2C_GetChapters, msg);
    }
    // The chapter's checkpoints in order with their stars.
    void checkpoints(std::uint8_t type, std::uint32_t chapterId,
                     std::vector<std::pair<std::uint32_t, std::uint8_t>> stars) {
        pkt::S2C_GetCheckPoints msg;
        msg.Type = type;
        msg.ChapterID = chapterId;
        for (const auto& [id, star] : stars) {
            pkt::S2C_GetCheckPointInfo info;
            info.DefineID = id;
            info.Type = type;
            info.Star = star;
            msg.Container.push_back(info);
        }
        client().push(PktType::S2C_GetCheckPoints, msg);
    }
    // A won battle's result as the dungeon messages store it.
    void win(std::uint32_t checkpointId, std::uint8_t star = 3, std::uint8_t type = 1) {
        pkt::S2C_DupResult result;
        result.Type = type;
        result.DefineID = checkpointId;
        result.WinFlag = true;
        result.Star = star;
        ChapterDataPool::get().updateCheckpointInfo(result);
    }
    // The main-line chapter 11001 with its three sample checkpoints at these stars.
    void mainLine(std::uint8_t first, std::uint8_t second, std::uint8_t third) {
        chapters(1, {chapter(11001, 1, first + second + third, 9, {{3, false}, {6, false}, {9, false}})});
        checkpoints(1, 11001, {{101, first}, {102, second}, {103, third}});
    }
    std::shared_ptr<CheckpointUI> openMap(std::int64_t type = 1, std::int64_t chapterId = 11001) {
        client().open(eUI::UI_CHECKPOINT, CheckpointUI::Args{.dupType = type, .chapterId = chapterId});
        client().step();
        return client().window<CheckpointUI>(eUI::UI_CHECKPOINT);
    }
    void cover() {
        client().open(eUI::UI_BATTLE);
        client().step();
    }
    void uncover() {
        client().close(eUI::UI_BATTLE);
        client().step();
    }
    // Runs the end call of the last talk opened.
    void endTalk() {
        ASSERT_FALSE(talks_.empty());
        std::function<void()> end = std::move(talks_.back().onEnd);
        talks_.back().onEnd = nullptr;
        ASSERT_TRUE(end);
        end();
    }
    std::vector<int> talkIds() const {
        std::vector<int> ids;
        for (const Talk& talk : talks_) {
            ids.push_back(talk.id);
        }
        return ids;
    }
    template <class A>
    A probeArgs(WindowId id) {
        return probe(id).template get<A>(0);
    }
    // The tip texts of the floating-tip probe (the last one opened).
    std::string tipShown() {
        auto window = client().window<DungeonProbeUI>(eUI::UI_CommonUIShowTips);
        return window ? window->opened.get<CommonUIShowTips::Args>(0).text : std::string();
    }
    std::vector<std::string> errors() {
        std::vector<std::string> found;
        for (const auto& line : client().log().lines()) {
            if (line.level == engine::log::Level::Error) {
                found.push_back(line.text);
            }
        }
        return found;
    }
    void giveItems(std::uint32_t defineid, std::uint32_t count) {
        pkt::InventoryItem item;
        item.defineid = defineid;
        item.count = count;
        InventoryData::get().onRecvDataList("useitem", {item});
    }

    std::vector<Talk> talks_;
    EventHandler talkHandler_;
};

}  // namespace dungeonwintest
