/*
 * Builds the star tower's record from the open message and holds the one shared `SjzdState`, whose
 * reset is registered with the pools.
 */
#include "app/ui/wanfa/Wanfa.h"

#include "app/global/PoolRegistry.h"

#include <numeric>

// The 32-bit start value makes the sum run in 32 bits; a `uint8_t` start would wrap past 255.
std::uint32_t sumStars(const std::vector<std::uint8_t>& starnum) {
    return std::accumulate(starnum.begin(), starnum.end(), std::uint32_t{0});
}

SjzdRecord SjzdRecord::fromOpen(const pkt::SC_OpenSjzd& msg) {
    SjzdRecord record;
    record.currlevel = msg.currlevel;
    record.totalstar = msg.totalstar;
    record.todaylevel = msg.todaylevel;
    record.leftstar = msg.leftstar;
    record.attrlist = msg.attrlist;
    record.freetimes = msg.freetimes;
    record.unfreetimes = msg.unfreetimes;
    record.done = msg.done;
    record.starnum = msg.starnum;
    record.fanbei = msg.fanbei;
    record.secret = msg.secret;
    record.resetmoney = msg.resetmoney;
    record.property = msg.property;
    record.jxtz = msg.jxtz;
    record.MaxStarLevel = msg.MaxStarLevel;
    // Derived, not sent: stars 3, 2 and 1 give 6.
    record.curlevelStar = sumStars(msg.starnum);
    return record;
}

SjzdState& SjzdState::get() {
    static SjzdState instance;
    return instance;
}

HG_REGISTER_POOL("SjzdState", [] { SjzdState::get().reset(); });
