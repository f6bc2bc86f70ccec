/*
 * Turns a lineup reply into plain structs, one for the player and one per hero, which stay until
 * the next reply overwrites them or the registered reset empties them.
 */
#include "app/ui/arena/CheckLineupDataPool.h"

#include "app/global/PoolRegistry.h"

CheckLineupDataPool& CheckLineupDataPool::get() {
    static CheckLineupDataPool instance;
    return instance;
}

void CheckLineupDataPool::updateHeroList(const pkt::SC_LookPlayer& msg) {
    info_ = CheckLineupPlayer{msg.dressid, msg.name, msg.robot, msg.job, msg.aq};
    // Emptied first, so heroes of the player viewed before do not mix in. Reply order is kept,
    // since readers treat the first entry as the main hero.
    heroes_.clear();
    heroes_.reserve(msg.partnerlist.size());
    for (const pkt::OnePartner& partner : msg.partnerlist) {
        CheckLineupHero hero;
        hero.id = partner.defineid;
        hero.addLevel = partner.tplevel;
        hero.fslevel = partner.fslevel;
        hero.jinjiang = partner.jinjiang;
        hero.titleid = partner.titleid;
        hero.aq = partner.aq;
        for (const pkt::OneEquip& equip : partner.equiplist) {
            hero.equips.push_back({equip.defineid, equip.level, equip.starlevel});
        }
        heroes_.push_back(std::move(hero));
    }
}

void CheckLineupDataPool::reset() {
    info_ = CheckLineupPlayer();
    heroes_.clear();
}

HG_REGISTER_POOL("CheckLineupDataPool", [] { CheckLineupDataPool::get().reset(); });
