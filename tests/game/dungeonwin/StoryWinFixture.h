/*
 * SetUp writes chapter, checkpoint and attempt rows over the tables of the base fixture, turns six
 * windows into probes and pushes the main-line records, so a case starts with its data in place.
 * The push helpers then bring in the story records, checkpoint lists and used attempts a case
 * needs, as packets through the client. The touch helpers take world points, which centreOf
 * derives from a node, and hand them to the shared touch dispatcher. takeTip and hasError read
 * back what the windows told the player and the log; takeTip also closes the tip it reads.
 */
#pragma once

// The story and daily windows' cases: a book of six story chapters (a side story after the first), two
// main-line chapters gating them, and their checkpoints; the pushes that fill the chapter pool as the server
// would. Windows of other features that these windows open are probes.

#include "DungeonWinFixture.h"

#include "app/public/PacketEnum.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"

#include "engine/base/Clock.h"
#include "engine/base/Node.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace dungeonwintest {

// These two ids are the values of EnterNormalChapter in the rows below: 11001 stands in the first
// three story rows, 11002 in the last four.
inline constexpr std::uint32_t kMain1 = 11001;
inline constexpr std::uint32_t kMain2 = 11002;
inline constexpr std::uint32_t kStory1 = 14001;
// The one row with Tale set. Its id lies between the first and second story, so the numbers shift
// from there on: kStory2 is 14003, not 14002.
inline constexpr std::uint32_t kTale1 = 14002;
inline constexpr std::uint32_t kStory2 = 14003;
inline constexpr std::uint32_t kStory3 = 14004;
inline constexpr std::uint32_t kStory4 = 14005;
inline constexpr std::uint32_t kStory5 = 14006;
// Its row has ShowPartnerId 0, the one chapter here that names no partner.
inline constexpr std::uint32_t kStory6 = 14007;
// Checkpoints of story chapter 1: four, the second and fourth with a gate box.
inline constexpr std::uint32_t kCp1 = 14101;
inline constexpr std::uint32_t kCp2 = 14102;
inline constexpr std::uint32_t kCp3 = 14103;
inline constexpr std::uint32_t kCp4 = 14104;
// The single checkpoint of kTale1, and the one row here with a showpic value.
inline constexpr std::uint32_t kTaleCp = 14201;
// 2026-12-30 12:00 at the server (UTC+8), a Wednesday.
inline constexpr double kWednesdayNoon = 1798603200;

// Cases derive their state from three sources that must agree: the merged rows, the pushed records
// and the log cleared at the end of SetUp. A new chapter or checkpoint needs a row here before a
// push can name it usefully.
class StoryWinTest : public DungeonWinTest {
  public:
    void SetUp() override {
        DungeonWinTest::SetUp();
        // The base SetUp has to run first, as these rows are merged into what it prepared. 14001
        // and 14002 share a partner and a gate chapter and differ in Tale, so a case can tell that
        // flag's effect from the rest.
        merge("dup_chapter", R"({
            "14001": {"defineid": 14001, "DefineID": 14001, "Type": 4, "Name": "剑客列传", "Description": "往事",
                      "stagemap": "story_1", "ShowMapId": "map1", "ShowPartnerId": 21001, "Tale": false,
                      "EnterNormalChapter": 11001},
            "14002": {"defineid": 14002, "DefineID": 14002, "Type": 4, "Name": "剑客外传", "stagemap": "story_1",
                      "ShowMapId": "map1", "ShowPartnerId": 21001, "Tale": true, "EnterNormalChapter": 11001},
            "14003": {"defineid": 14003, "DefineID": 14003, "Type": 4, "Name": "仙子列传", "stagemap": "story_1",
                      "ShowMapId": "map2", "ShowPartnerId": 21002, "Tale": false, "EnterNormalChapter": 11001},
            "14004": {"defineid": 14004, "DefineID": 14004, "Type": 4, "Name": "巨灵列传", "stagemap": "story_1",
                      "ShowMapId": "map1", "ShowPartnerId": 21003, "Tale": false, "EnterNormalChapter": 11002},
            "14005": {"defineid": 14005, "DefineID": 14005, "Type": 4, "Name": "医仙列传", "stagemap": "story_1",
                      "ShowMapId": "map2", "ShowPartnerId": 21004, "Tale": false, "EnterNormalChapter": 11002},
            "14006": {"defineid": 14006, "DefineID": 14006, "Type": 4, "Name": "灵童列传", "stagemap": "story_1",
                      "ShowMapId": "map1", "ShowPartnerId": 21005, "Tale": false, "EnterNormalChapter": 11002},
            "14007": {"defineid": 14007, "DefineID": 14007, "Type": 4, "Name": "无名列传", "stagemap": "story_1",
                      "ShowMapId": "map2", "ShowPartnerId": 0, "Tale": false, "EnterNormalChapter": 11002}})");
        // Only 14001 and 14002 have checkpoints here; the other story chapters have none. The two
        // gate boxes hold the same item, one piece in 14102 and two in 14104, so the count tells
        // which box was read.
        merge("dup_check_point", R"({
            "14101": {"defineid": 14101, "DefineID": 14101, "Type": 4, "EnterChapter": 14001, "Name": "山道",
                      "Color": 2, "Dialog": "站住！", "ShowPartnerId": 21003, "Stamina": 12},
            "14102": {"defineid": 14102, "DefineID": 14102, "Type": 4, "EnterChapter": 14001, "Name": "山腰",
                      "Color": 3, "Dialog": "回去！", "ShowPartnerId": 21003, "Stamina": 12, "Box": true,
                      "BoxReward": [{"RewardType": 4, "DefineID": 40100, "Count": 1}]},
            "14103": {"defineid": 14103, "DefineID": 14103, "Type": 4, "EnterChapter": 14001, "Name": "山顶",
                      "Color": 4, "Dialog": "来战！", "ShowPartnerId": 21003, "Stamina": 12},
            "14104": {"defineid": 14104, "DefineID": 14104, "Type": 4, "EnterChapter": 14001, "Name": "剑冢",
                      "Color": 5, "Dialog": "拔剑！", "ShowPartnerId": 21001, "Stamina": 12, "Box": true,
                      "BoxReward": [{"RewardType": 4, "DefineID": 40100, "Count": 2}]},
            "14201": {"defineid": 14201, "DefineID": 14201, "Type": 4, "EnterChapter": 14002, "Name": "外传",
                      "Color": 5, "Dialog": "旧事", "ShowPartnerId": 21001, "Stamina": 12, "showpic": 3}})");
        // Five story attempts a day at every VIP level, none to buy.
        merge("dup_time_ctrl",
              R"({"4": {"defineid": 4, "Once": true, "SharedTimes": true, "StartCount": [5, 5, 5, 5],
                                         "ResetCount": [0, 0, 0, 0], "BuyCount": [0, 0, 0, 0], "BuyCost": [0]}})");
        for (WindowId probe :
             std::initializer_list<WindowId>{eUI::UI_CHAPTER, eUI::UI_ELITE_CHAPTER, eUI::UI_Knight,
                                             eUI::UI_Main, eUI::UI_BOX, eUI::UI_HELP}) {
            probeWindow(probe);
        }
        // Main-line chapter 1 fully passed, chapter 2 open with one checkpoint never passed.
        pushChapters(1, {chapter(kMain1, 1, 2, 6, 6), chapter(kMain2, 1, 1, 3, 6)});
        // What the client logged while starting is not the case's.
        client().log().clear();
    }

    // passed, received and total are three neighbouring integers of one type, so the compiler
    // won't notice a swap. chapter(kMain2, 1, 1, 3, 6) reads as one checkpoint passed with 3 of 6
    // stars.
    static pkt::S2C_ChapterInfo chapter(std::uint32_t id, std::uint8_t type, std::uint32_t passed,
                                        std::uint32_t received, std::uint32_t total, bool tale = false) {
        pkt::S2C_ChapterInfo info;
        info.DefineID = id;
        info.Type = type;
        info.Tale = tale;
        info.TotalPassCount = passed;
        info.ReceivedStar = received;
        info.TotalStar = total;
        return info;
    }
    // The type goes into the list itself, while each record carries its own. Nothing here compares
    // them, so the caller keeps the two equal, as SetUp does with 1.
    void pushChapters(std::uint8_t type, std::vector<pkt::S2C_ChapterInfo> chapters) {
        pkt::S2C_GetChapters list;
        list.Type = type;
        list.Container = std::move(chapters);
        client().push(PktType::S2C_GetChapters, list);
    }
    // A story chapter's record: passed and stars out of 12.
    static pkt::S2C_ChapterInfo story(std::uint32_t id, std::uint32_t received, bool tale = false) {
        // The passed count assumes three stars per passed checkpoint, and the division drops the
        // rest: 12 stars give 4 passed, 7 give 2, and 2 give 0. For a chapter passed with fewer
        // stars, call chapter() with both numbers.
        return chapter(id, 4, received / 3, received, 12, tale);
    }
    // stars and boxTaken are matched to ids by position, and both may be shorter. With ids {kCp1,
    // kCp2} and stars {3}, kCp2 goes out with 0 stars and its box not taken. Surplus entries are
    // ignored.
    void pushCheckpoints(std::uint8_t type, std::uint32_t chapterId, const std::vector<std::uint32_t>& ids,
                         const std::vector<std::uint8_t>& stars, const std::vector<bool>& boxTaken = {}) {
        pkt::S2C_GetCheckPoints list;
        list.Type = type;
        list.ChapterID = chapterId;
        for (std::size_t k = 0; k < ids.size(); ++k) {
            pkt::S2C_GetCheckPointInfo info;
            info.DefineID = ids[k];
            info.Type = type;
            // The length is tested before the index is used, so a short list is not read past its
            // end.
            info.Star = k < stars.size() ? stars[k] : 0;
            info.TakeBoxReward = k < boxTaken.size() && boxTaken[k];
            list.Container.push_back(info);
        }
        client().push(PktType::S2C_GetCheckPoints, list);
    }
    // Takes the attempts spent, not those left: with the five a day from SetUp, 5 uses up the day.
    // Type 4 is the key of the dup_time_ctrl row merged there.
    void pushStoryAttempts(std::uint32_t used) {
        pkt::S2C_DupUpdateTime update;
        update.Type = 4;
        update.SharedTimes = true;
        update.Total = true;
        update.UsedCountLimit = used;
        client().push(PktType::S2C_DupUpdateTime, update);
    }

    // Touch paths by world point.
    static engine::Vec2 centreOf(const engine::Node& node) {
        const engine::Size size = node.getContentSize();
        // The middle is given in the node's own space, and the conversion applies the transforms
        // of its parents. The point holds until the node or a parent moves, so take it again after
        // a scroll.
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // A press stays down until release or cancel ends it; moveTo belongs between the two.
    void press(engine::Vec2 at) { engine::ui::TouchDispatcher::get().touchBegan(at); }
    void moveTo(engine::Vec2 at) { engine::ui::TouchDispatcher::get().touchMoved(at); }
    void release(engine::Vec2 at) { engine::ui::TouchDispatcher::get().touchEnded(at); }
    void cancel() { engine::ui::TouchDispatcher::get().touchCancelled(); }
    // The second argument is an offset, not an end point. From (100, 50) by (40, 0) the touch
    // moves to 120, then 140, and is released at 140.
    void drag(engine::Vec2 from, engine::Vec2 by) {
        press(from);
        moveTo({from.x + by.x / 2, from.y + by.y / 2});
        moveTo({from.x + by.x, from.y + by.y});
        release({from.x + by.x, from.y + by.y});
    }
    // The floating tip shown last, closed so that the next one opens afresh; "" when none is open.
    std::string takeTip() {
        // The cast to the probe type works while the tip window is probed, since the text is read
        // from the arguments the probe recorded at opening.
        auto window = client().window<DungeonProbeUI>(eUI::UI_CommonUIShowTips);
        if (!window) {
            return "";
        }
        // The text is copied before the window is closed. A second call with no new tip in between
        // returns "".
        const std::string text = window->opened.get<CommonUIShowTips::Args>(0).text;
        client().close(eUI::UI_CommonUIShowTips);
        client().step();
        return text;
    }
    // Counts lines from the last clear of the log, which SetUp does at its end. Warnings and lower
    // levels don't make it true.
    bool hasError() {
        for (const auto& line : client().log().lines()) {
            if (line.level == engine::log::Level::Error) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace dungeonwintest
