#pragma once

#include "app/public/CrossFunctionPacket.h"

#include <cstdint>
#include <map>
#include <optional>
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
};

// The player's privileges as the server reports them, the queue of the privileged sweep and the saved
// plans. The pool lives for the whole run; another account starts empty.
class TeQuanActiveDataPool {
  public:
    // One privilege as the server reports it; `remaintime` is made an absolute end on receipt.
    struct Entry {
        std::uint32_t id = 0;
        int state = 0;
        std::int64_t endtime = 0;
        std::int64_t remaintime = 0;
    };

    static TeQuanActiveDataPool& get();

    // Ids the client leaves out everywhere.
    static bool isIgnored(std::uint32_t id);

    void setInfoData(const pkt::SC_TeQuanActiveData& reply, std::int64_t now);
    const std::map<std::uint32_t, Entry>& entries() const { return entries_; }
    // Chosen and still within its payment window, bought and still running, or else none: a state whose
    // time has passed counts as none.
    int effectiveState(std::uint32_t id, std::int64_t now) const;

    void remember(std::uint32_t id) { chosen_ = id; }
    std::optional<std::uint32_t> takeChosen();

    void setTeqanCleanList(std::vector<std::uint32_t> ids) { queue_ = std::move(ids); }
    const std::vector<std::uint32_t>& getTeqanCleanAll() const { return queue_; }
    void removeOneClean(std::uint32_t id);
    void removeAllClean();
    void setRunning(bool running) { running_ = running; }
    bool isRunning() const { return running_; }
    void setAutoFlay(TeQuanFlags flags) { flags_ = flags; }
    const TeQuanFlags& getAutoFlay() const { return flags_; }
    // False while a run with automatic demon fights is under way.
    bool isCueMoShen() const { return !(running_ && flags_.autoKill); }

    void savePlan(const pkt::SC_TeQuanPlan& reply);
    // The plan of a dungeon type, or an empty one.
    pkt::TequanPlan getPlanByType(std::int64_t dupType) const;

    void reset() { *this = TeQuanActiveDataPool(); }

  private:
    TeQuanActiveDataPool() = default;

    std::map<std::uint32_t, Entry> entries_;
    std::optional<std::uint32_t> chosen_;
    std::vector<std::uint32_t> queue_;
    bool running_ = false;
    TeQuanFlags flags_;
    std::map<std::int64_t, pkt::TequanPlan> plans_;
};
