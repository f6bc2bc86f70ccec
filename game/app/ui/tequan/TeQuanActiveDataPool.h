#pragma once

#include "app/public/CrossFunctionPacket.h"
#include "app/public/PrivilegePacket.h"
#include "app/ui/tequan/Tequan.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The state of a bought privilege, as `state` of `TeQuanActiveItem` carries it.
namespace tequanState {
inline constexpr int SelNoBuy = 0;
inline constexpr int SelAndBuy = 1;
inline constexpr int None = 2;
}  // namespace tequanState

// The automation switches of a privileged sweep, in message order.
struct TeQuanFlags {
    bool autoAddTili = false;
    bool autoSell = false;
    bool autoKill = false;
    bool autoBuyTime = false;

    bool operator==(const TeQuanFlags&) const = default;
};

// Why the last sweep attempt found nothing to sweep.
namespace TeQuanLost {
inline constexpr int BagFull = 1;
inline constexpr int Stamina = 2;
inline constexpr int Attempts = 3;
}  // namespace TeQuanLost

// The player's privileges as the server reports them, the run of the privileged sweep (a queue the server
// sweeps in one request) and the saved plans. The pool lives for the whole run; another account starts
// empty. It opens no window: the caller of a sweep attempt that went out shows the run window.
class TeQuanActiveDataPool {
  public:
    static constexpr int kMaxSweepCount = 30;

    // One privilege: a row of `tequanjihuo` with what the server reported of it (all 0 when nothing);
    // `remaintime` is the absolute end of a bought privilege.
    struct Record {
        std::uint32_t id = 0;
        int state = 0;
        std::int64_t endtime = 0;
        std::int64_t remaintime = 0;
        TeQuanJiHuoRow cfg;
    };

    static TeQuanActiveDataPool& get();

    // Ids the client leaves out everywhere.
    static bool isIgnored(std::int64_t id);

    // Privileges.
    void setInfoData(const pkt::SC_TeQuanActiveData& reply);
    // One record per config row but the ignored ids, by id.
    const std::vector<Record>& getInfoData() const { return records_; }
    const Record* record(std::uint32_t id) const;
    // Chosen and still within its payment window, bought and still running, or else none: a state whose
    // time has passed counts as none. At the server time.
    int effectiveState(std::uint32_t id) const;
    static int effectiveState(const Record& record, std::int64_t now);
    // Whether an auto-sweep privilege runs, and the sum of the extra-gain fractions of those that do.
    std::pair<bool, double> getDupTeQuanCleanFlay() const;
    // The latest end among the running auto-sweep privileges; 0 when none.
    std::int64_t getDupTeQuanCleanTime() const;
    bool getTequanAddSpeed() const;
    bool getTequanTimeShort() const;
    std::int64_t getTequanAddSpeedTime() const;
    std::int64_t getTequanTimeShortTime() const;
    // A privilege of that price is chosen and still awaits its payment.
    bool isHaveReadyJihuo(std::int64_t price) const;

    // The choice sent last, until the next privilege list.
    void remember(std::uint32_t id) { chosen_ = id; }
    const std::optional<std::uint32_t>& chosen() const { return chosen_; }
    std::optional<std::uint32_t> takeChosen();

    // The run.
    void setAutoFlay(TeQuanFlags flags) { flags_ = flags; }
    const TeQuanFlags& getAutoFlay() const { return flags_; }
    void setDupType(std::int64_t type) { dupType_ = type; }
    std::int64_t getDupType() const { return dupType_; }
    // Held within 1 to kMaxSweepCount.
    void setMaxSaoDang(std::int64_t count);
    std::int64_t getMaxSaoDang() const { return maxSaoDang_; }
    void setTeqanCleanList(std::vector<std::uint32_t> ids) { queue_ = std::move(ids); }
    std::optional<std::uint32_t> getTeqanClean() const;
    const std::vector<std::uint32_t>& getTeqanCleanAll() const { return queue_; }
    void removeOneClean(std::uint32_t id);
    // Empties the queue and ends the run.
    void removeAllClean();
    bool isRunning() const { return running_; }
    // The sweep reply ended the run (the server swept what it could).
    void endRun() { running_ = false; }
    int getLostType() const { return lostType_; }
    // One attempt to start or go on with the run: the first queued checkpoint that can be swept goes out
    // with the rest of the queue. True when a sweep request went out.
    bool saoDang();
    // False while a run with automatic demon fights is under way.
    bool isCueMoShen() const { return !(running_ && flags_.autoKill); }

    // Plans.
    void savePlan(const pkt::SC_TeQuanPlan& reply);
    // The plan of a dungeon type, or an empty one.
    pkt::TequanPlan getPlanByType(std::int64_t dupType) const;

    void reset() { *this = TeQuanActiveDataPool(); }

  private:
    TeQuanActiveDataPool() = default;

    enum class Attempt { Sweep, Skip, Stop };
    Attempt tryCheckpoint(std::uint32_t checkpointId);
    bool bagsHaveRoom(const std::vector<std::int64_t>& rewardTypes) const;
    template <class Pick>
    std::int64_t latestEnd(std::int64_t type, Pick end) const;

    std::vector<Record> records_;
    std::optional<std::uint32_t> chosen_;

    TeQuanFlags flags_;
    std::int64_t dupType_ = 0;
    std::int64_t maxSaoDang_ = 1;
    std::vector<std::uint32_t> queue_;
    bool running_ = false;
    int lostType_ = TeQuanLost::Stamina;

    std::map<std::int64_t, pkt::TequanPlan> plans_;
};
