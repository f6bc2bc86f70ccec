/*
 * Builds sample packets in memory for the codec benchmarks. Values come from constants and the
 * loop index, with nothing random, so the same count gives the same message on each run. The three
 * list makers scale with their count, and a count of zero leaves a list with just `operate` set.
 * In makeBattle the argument sets the length of the action queue alone; the two sides keep their
 * size.
 */
#pragma once

// The messages of the codec benchmarks: the inventory lists sent whole on entering the game and a long
// battle report, filled the way a mid-game account fills them.

#include "app/public/BagPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/InventoryPacket.h"

#include <string>

namespace benchmsg {

// Unique within a list as long as the index is: uuidOf("partner", 3) gives "partner-5f3a9c1e-3".
inline std::string uuidOf(const char* kind, int index) {
    return std::string(kind) + "-5f3a9c1e-" + std::to_string(index);
}

inline pkt::SC_InventoryPartnerList makePartners(int count) {
    pkt::SC_InventoryPartnerList list;
    list.operate = "updateall";
    for (int i = 0; i < count; ++i) {
        pkt::InventoryPartner hero;
        hero.defineid = 10001 + static_cast<std::uint32_t>(i);
        hero.uuid = uuidOf("partner", i);
        hero.level = 80;
        hero.curexp = 123456;
        hero.tplevel = 7;
        hero.addatk = hero.addphydef = hero.addmagicdef = hero.addhp = 900;
        hero.cacheAddatk = -3;
        hero.tmlevel = 5;
        hero.jxitems = {1, 0, 1, 0};
        pkt::PYData grid;
        // One grid holds six entries in each of its two lists, so each partner carries nested
        // lists as well as flat fields.
        for (std::uint8_t pos = 1; pos <= 6; ++pos) {
            grid.starlist.push_back({pos, 3, 40});
            grid.hungelist.push_back({pos, 2, 15});
        }
        hero.pylist = {grid};
        for (std::uint32_t pos = 1; pos <= 8; ++pos) {
            hero.talentlist.push_back({pos, 2});
        }
        hero.jjlist.assign(6, {3, 120});
        hero.battlebase = 4;
        list.items.push_back(hero);
    }
    return list;
}

inline pkt::SC_InventoryEquipmentList makeEquipment(int count) {
    pkt::SC_InventoryEquipmentList list;
    list.operate = "updateall";
    for (int i = 0; i < count; ++i) {
        pkt::InventoryEquipment equip;
        // The id repeats after 97 pieces (index 97 is 30001 again), while the uuid still tells the
        // pieces apart.
        equip.defineid = 30001 + static_cast<std::uint32_t>(i % 97);
        equip.uuid = uuidOf("equip", i);
        equip.level = 120;
        equip.jllevel = 10;
        equip.recyclebind = 560000;
        equip.exdata = {{5, 300, 12, 1.5f}};
        equip.jewel = {4, 30, 2, 7};
        list.items.push_back(equip);
    }
    return list;
}

inline pkt::SC_InventoryList makeStacks(int count) {
    pkt::SC_InventoryList list;
    list.operate = "updateall";
    for (int i = 0; i < count; ++i) {
        // Filled by position, so the values must follow the field order of the item struct.
        list.items.push_back({50001 + static_cast<std::uint32_t>(i), 99, 1700000000});
    }
    return list;
}

inline pkt::SC_BattleReply makeBattle(int actions) {
    pkt::SC_BattleReply battle;
    // Both sides get the same content: three groups of six fighters, 36 in all, with defineid
    // running from 20002 to 20007 in each group.
    for (auto* side : {&battle.down, &battle.up}) {
        for (int wave = 0; wave < 3; ++wave) {
            pkt::FighterGroup group;
            for (std::uint8_t pos = 1; pos <= 6; ++pos) {
                pkt::Fighter fighter;
                fighter.pos = pos;
                fighter.defineid = 20001 + pos;
                fighter.maxhp = fighter.hp = 8.5e9;
                fighter.maxanger = 4;
                fighter.name = "无名剑客";
                group.fighterlist.push_back(fighter);
            }
            side->push_back(group);
        }
    }
    for (int i = 0; i < actions; ++i) {
        pkt::OneBattleQueue action;
        action.srclist = {{static_cast<std::uint8_t>(i % 6 + 1)}};
        action.skillid = 1000 + static_cast<std::uint32_t>(i % 40);
        // Six targets per action, so the target entries outnumber the actions sixfold: 300 actions
        // carry 1800.
        for (std::uint8_t target = 8; target <= 13; ++target) {
            action.targetinfolist.push_back({target, 7, 1, 1.25e8, 2, 0, 0, 1});
        }
        // Twelve actions make a round: indexes 0 to 11 are round 1, index 12 starts round 2. The
        // number fits its byte for up to 3060 actions.
        action.round = static_cast<std::uint8_t>(i / 12 + 1);
        battle.battlequeue.push_back(action);
    }
    battle.downret = {18, 4, {1e9, 0, 3e8}};
    battle.upret = {18, 18, {}};
    battle.win = 1;
    battle.droplist = {{1, 0, 5000}, {3, 40001, 2}};
    battle.otherinfo = {{101, 9.9e8, "对手", 5, 2001}};
    return battle;
}

}  // namespace benchmsg
