#pragma once

#include "app/public/FriendListPacket.h"
#include "app/public/FriendPacket.h"
#include "app/ui/friend/Friend.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The two counts behind the friend red points; also the tab numbers of the friends window's red points.
namespace eNotifyType {
inline constexpr int NT_Tili = 1;
inline constexpr int NT_Apply = 2;
}  // namespace eNotifyType

// The player's friends, blacklist and pending applications, the energy gifts between friends and the two
// notification counts. The lists change only through the friend messages; leaving the main scene clears
// everything.
class FriendDataPool {
  public:
    using List = std::vector<pkt::FriendOne>;

    static FriendDataPool& get();

    void init();
    void clear() { init(); }

    // A full list: every record to the list of its kind, the gift counters, the list time, the counts.
    void initFromServer(const pkt::SC_FriendList& message);
    void countoutNotify();
    // Publishes both counts as red points.
    void checkNotify() const;
    void notifyInc(int kind);
    // Counts never fall below 0: a collected id can name a friend whose gift was already counted out.
    void notifyDec(int kind);
    void setNewApplyFlag() { notifyInc(eNotifyType::NT_Apply); }
    int notifyCount(int kind) const;

    // The store's own list of the kind (callers may sort it in place); null with a logged error for a
    // kind that is not a list.
    List* getFriendList(std::uint8_t kind);
    std::size_t getFriendNum() const { return friends_.size(); }
    static constexpr std::size_t getFriendNumMax() { return 70; }
    // Gifts left, gifts total.
    std::pair<int, int> getGiftTime() const { return {giftsLeft_, giftsTotal_}; }
    static constexpr int getSuggistRefreshTime() { return 10; }
    void refreshSuggist();
    bool suggistCdTimeOut() const;
    // True before the first full list and 120 s after each one.
    bool isDirty() const;

    bool isFriend(const std::string& playerid) const;
    bool isInBlacklist(const std::string& playerid) const;
    bool isFriendByName(const std::string& name) const;
    // At the friend limit: the tip "好友人数已达上限" and true.
    bool FriendFull() const;
    // "在线", or how long ago the player went offline (-1 while online), by the server clock.
    static std::string getOfflineTime(std::int64_t offlinetime);
    static std::string getOfflineTime(std::int64_t offlinetime, std::int64_t now);

    // One added record by its kind.
    void add(const pkt::FriendOne& record);
    void addFriend(const pkt::FriendOne& record);
    void addStrangerToBlacklist(const pkt::FriendOne& record);
    void addApplyOne(const pkt::FriendOne& record);
    void removeOne(const std::string& playerid);
    void updateOne(const pkt::FriendOne& record);
    void updateApplyList(const List& list);
    void removeApplyFriend(const std::string& playerid);
    void giftJingli(const std::string& playerid);
    void receiveGiftFrom(const std::string& playerid);
    void getGiftJingli(const std::vector<std::string>& playerids);

  private:
    FriendDataPool() = default;

    List friends_;
    List blacklist_;
    List applications_;
    int giftsLeft_ = 0;
    int giftsTotal_ = 0;
    std::array<int, 3> counts_{};
    std::int64_t suggistTime_ = 0;
    std::int64_t listTime_ = 0;
};
