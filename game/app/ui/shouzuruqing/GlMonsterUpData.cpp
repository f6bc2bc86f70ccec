/*
 * Keeps the risen demons and the claimed merit rewards in two function-local statics, each created
 * on first use and emptied together by one pool hook.
 */
#include "app/public/WorldBossPacket.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include "app/global/PoolRegistry.h"
#include "app/public/DecimalText.h"

// `endTime`, `hurthp`, `atkname` and `isDead` aren't in this conversion and keep their defaults,
// so overwriting an existing entry with the result loses them.
GlMonsterUpRecord GlMonsterUpRecord::from(const pkt::SC_MonsterUpCome& msg) {
    GlMonsterUpRecord record;
    record.upid = msg.upid;
    record.ownerid = msg.ownerid;
    record.shared = msg.shared;
    record.maxhp = decimalTextValue(msg.maxhp, "demon maxhp");
    record.curhp = decimalTextValue(msg.curhp, "demon curhp");
    record.ownername = msg.ownername;
    record.cretime = msg.cretime;
    record.monsterlevel = msg.monsterlevel;
    record.onwerdefid = msg.onwerdefid;
    return record;
}

std::map<std::string, GlMonsterUpRecord>& GlMonsterUpData() {
    static std::map<std::string, GlMonsterUpRecord> table;
    return table;
}

std::set<std::int64_t>& GlGxGet() {
    static std::set<std::int64_t> claimed;
    return claimed;
}

HG_REGISTER_POOL("GlMonsterUpData", [] {
    GlMonsterUpData().clear();
    GlGxGet().clear();
});
