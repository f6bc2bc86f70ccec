#include "app/ui/arena/ArenaDataPool.h"

#include "app/global/PoolRegistry.h"

ArenaDataPool& ArenaDataPool::get() {
    static ArenaDataPool pool;
    return pool;
}

void ArenaDataPool::updateObjectList(const pkt::S2C_ArenaPlayerList& reply, const std::string& playerGuid) {
    objects_.clear();
    for (const pkt::ArenaPlayerInfo& player : reply.List) {
        ArenaObject object;
        object.guid = player.PlayerID;
        object.id = player.Model;
        object.job = player.Job;
        object.icon = player.Icon;
        object.color = player.Color;
        object.rank = player.Rank;
        object.name = player.Name;
        object.level = player.Level;
        object.isRobot = player.Robot;
        object.bind = player.Bind;
        object.fight = player.Power;
        object.wing = player.wing;
        objects_.push_back(object);
        if (!playerGuid.empty() && object.guid == playerGuid) {
            info_.myCount = object.rank;
            info_.fightCost = kFightCost;
        }
    }
}

HG_REGISTER_POOL("ArenaDataPool", [] { ArenaDataPool::get().reset(); });
