#pragma once

// The sea trials as the client holds them beside the chapter progress of ChapterDataPool (dungeon type 7):
// the trial chapters, the map and shop tables, and the player's trial-shop purchases. Pass records are not
// kept: each reply goes straight to the open stage window, each push to a tips window.

#include "app/public/DupPacket.h"
#include "app/public/SeaTrialsPacket.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/train/TrainTables.h"

#include <cstdint>
#include <vector>

// The arguments of the pass-record tips window: the hero shown and which record was set.
struct TrainTipsArgs {
    enum Kind : int { Strongest = 1, Extreme = 2 };
    std::int64_t heroId = 0;
    int tipsType = Strongest;
};

class TrainDataPool {
  public:
    static TrainDataPool& get();

    // Rebuilt on every entry to the main city: the type-7 chapters, the map rows in order, the shop rows.
    void initCfg();
    const std::vector<gamedata::DupChapterRow>& getMapCfg() const { return chapters_; }
    const gamedata::DupChapterRow* getMapCfgInfo(std::int64_t chapterId) const;
    const std::vector<gamedata::TrainMapRow>& getTrainCfg() const { return mapRows_; }
    const gamedata::TrainMapRow* getTrainCfgInfo(std::int64_t chapterId) const;
    // The goods of the chapter's shop.
    std::vector<const gamedata::SeaTrialsShopRow*> getShopList(std::int64_t chapterId) const;

    // The server's whole list of purchases; a good missing from it counts as never bought.
    void setCountList(const pkt::S2C_SeaTrialsBuyRecord& msg);
    std::int64_t getCountByList(std::int64_t goodId) const;
    const std::vector<pkt::SeaTrialsBuyRecord>& buyRecords() const { return buyRecords_; }
    // No good of the chapter has a purchase left; a chapter without goods is sold out.
    bool isSellOut(std::int64_t chapterId) const;
    // The reward bubble on the map icon of an open chapter: all eight stages passed and a good left.
    bool isShowBubble(std::int64_t chapterId) const;

    void receiveBuyEvent(const pkt::S2C_BuySeaTrialsProduct& msg);
    void receiveRecordEvent(const pkt::S2C_GetSeaTrialsPassRecord& msg);
    void receiveGetRecordEvent(const pkt::S2C_UpdateSeaTrialPassRecord& msg);

    // Another account: its purchases and tables are not this one's.
    void reset();

  private:
    std::vector<gamedata::DupChapterRow> chapters_;
    std::vector<gamedata::TrainMapRow> mapRows_;
    std::vector<gamedata::SeaTrialsShopRow> shopRows_;
    std::vector<pkt::SeaTrialsBuyRecord> buyRecords_;
};

HG_WINDOW_ARGS(UI_Train_Tips, TrainTipsArgs);
