// Codec speed on the largest messages the client receives: the inventory lists sent whole on entering the
// game and a long battle report. Each message also runs a memcpy of its encoded bytes, so the codec's
// bytes per second read against the machine's copy speed in the same run.

#include "app/public/CommonPacketCore.h"
#include "app/public/InventoryPacket.h"
#include "engine/net/Codec.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string uuidOf(const char* kind, int index) {
    return std::string(kind) + "-5f3a9c1e-" + std::to_string(index);
}

pkt::SC_InventoryPartnerList makePartners(int count) {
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

pkt::SC_InventoryEquipmentList makeEquipment(int count) {
    pkt::SC_InventoryEquipmentList list;
    list.operate = "updateall";
    for (int i = 0; i < count; ++i) {
        pkt::InventoryEquipment equip;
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

pkt::SC_InventoryList makeStacks(int count) {
    pkt::SC_InventoryList list;
    list.operate = "updateall";
    for (int i = 0; i < count; ++i) {
        list.items.push_back({50001 + static_cast<std::uint32_t>(i), 99, 1700000000});
    }
    return list;
}

pkt::SC_BattleReply makeBattle(int actions) {
    pkt::SC_BattleReply battle;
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
        for (std::uint8_t target = 8; target <= 13; ++target) {
            action.targetinfolist.push_back({target, 7, 1, 1.25e8, 2, 0, 0, 1});
        }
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

std::vector<std::uint8_t> encodeOnce(const auto& msg) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    engine::net::encodePayload(msg, bytes, error);
    return bytes;
}

template <class Make>
void BM_Encode(benchmark::State& state, Make make) {
    const auto msg = make();
    std::vector<std::uint8_t> out;
    std::string error;
    std::size_t size = 0;
    for (auto _ : state) {
        out.clear();
        engine::net::encodePayload(msg, out, error);
        benchmark::DoNotOptimize(out.data());
        size = out.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}

template <class Make>
void BM_Decode(benchmark::State& state, Make make) {
    const auto bytes = encodeOnce(make());
    decltype(make()) msg;
    std::string error;
    for (auto _ : state) {
        const bool ok = engine::net::decodePayload(bytes, msg, error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(msg);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

template <class Make>
void BM_Memcpy(benchmark::State& state, Make make) {
    const auto bytes = encodeOnce(make());
    std::vector<std::uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

const auto partners = [] { return makePartners(300); };
const auto equipment = [] { return makeEquipment(600); };
const auto stacks = [] { return makeStacks(400); };
const auto battle = [] { return makeBattle(240); };

BENCHMARK_CAPTURE(BM_Encode, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_Decode, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_Memcpy, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_Encode, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_Decode, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_Memcpy, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_Encode, SC_InventoryList_400, stacks);
BENCHMARK_CAPTURE(BM_Decode, SC_InventoryList_400, stacks);
BENCHMARK_CAPTURE(BM_Memcpy, SC_InventoryList_400, stacks);
BENCHMARK_CAPTURE(BM_Encode, SC_BattleReply_240, battle);
BENCHMARK_CAPTURE(BM_Decode, SC_BattleReply_240, battle);
BENCHMARK_CAPTURE(BM_Memcpy, SC_BattleReply_240, battle);

}  // namespace
