// stand-in: small timed events
#pragma once

// The group buy's last record, as far as the activity jumps need it: when its reward time ends. The group
// buy's own module fills it from its message.

#include <cstdint>
#include <optional>

struct GrouponInfo {
    // End of the group buy's reward time, server seconds.
    std::uint32_t EncEndTime = 0;
};

class GrouponDataPool {
  public:
    static GrouponDataPool& get();

    // Nothing before the record arrived.
    const std::optional<GrouponInfo>& getInfoData() const { return info_; }
    void setInfoData(const GrouponInfo& info) { info_ = info; }
    void reset() { info_.reset(); }

  private:
    std::optional<GrouponInfo> info_;
};
