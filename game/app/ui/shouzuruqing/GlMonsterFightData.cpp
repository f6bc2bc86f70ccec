/*
 * Holds the one record of the current demon fight and turns an attack reply into the result stored
 * there.
 */
#include "app/public/WorldBossPacket.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include "app/global/PoolRegistry.h"
#include "app/public/DecimalText.h"

GlMonsterFightDataRecord& GlMonsterFightData() {
    static GlMonsterFightDataRecord record;
    return record;
}

GlMonsterFightResult GlMonsterFightResult::from(const pkt::SC_MonsterUpRequestPkRet& reply) {
    GlMonsterFightResult result;
    result.errorcode = reply.errorcode;
    result.ownerid = reply.ownerid;
    // The damage arrives as text and is kept as a number; the other fields are copied unchanged.
    result.hurthp = decimalTextValue(reply.hurthp, "demon fight damage");
    result.getmoney = reply.getmoney;
    result.getgx = reply.getgx;
    result.getzg = reply.getzg;
    return result;
}

// The reset replaces the whole record, so the attack kind returns to 1 as well.
HG_REGISTER_POOL("GlMonsterFightData", [] { GlMonsterFightData().reset(); });
