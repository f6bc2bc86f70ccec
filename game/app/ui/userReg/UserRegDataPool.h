#pragma once

// The returning-player reward's state (`UserRegDataPool`): the last `SC_PlayerComeback` record, which
// decides top button 28 and its red point. Kept for the run.

#include "app/public/ComebackPacket.h"

#include <optional>

class UserRegDataPool {
  public:
    static constexpr int kTopButton = 28;

    static UserRegDataPool& get();

    void setBaseData(const pkt::SC_PlayerComeback& record);
    const std::optional<pkt::SC_PlayerComeback>& getBaseData() const { return record_; }
    // The claim was accepted: the gift is claimed from now on.
    void setClaimed();
    void showRedPoint() const;
    void showBtn() const;
    void reset() { record_.reset(); }

  private:
    UserRegDataPool() = default;
    std::optional<pkt::SC_PlayerComeback> record_;
};
