/*
 * Provides the one shared BattleDataPool, created on first use.
 */
#include "app/global/helper/standins/BattleDataPool.h"

BattleDataPool& BattleDataPool::get() {
    static BattleDataPool instance;
    return instance;
}
