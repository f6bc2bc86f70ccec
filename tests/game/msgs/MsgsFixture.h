/*
 * Gives message tests a connected client in the main scene and a log of events. A case names the
 * events to record, pushes a server packet, and then checks stored state, events and outgoing
 * packets. Packets sent while entering the scene are cut off by an offset taken at the end of
 * SetUp.
 */
#pragma once

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/activity/ActivityWineMsg.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaMsg.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"
#include "app/ui/dress/DressData.h"
#include "app/ui/dress/DressMsg.h"
#include "app/ui/friend/FriendDataPool.h"
#include "app/ui/friend/FriendMsg.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightMsg.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/tequan/TeQuanMsg.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Records every send of the events it listens to, arguments included.
class EventLog {
  public:
    // The handler captures this, so the log has to stay at its address while registered; a moved
    // or copied log would not receive the calls.
    void listen(EvtId event) {
        EventManager::registEvent(event, EventHandler([this, event](const EventArgs& args) {
                                      calls_[static_cast<int>(event)].push_back(args);
                                  }),
                                  this);
    }
    void listen(std::initializer_list<EvtId> events) {
        for (const EvtId event : events) {
            listen(event);
        }
    }
    const std::vector<EventArgs>& calls(EvtId event) const {
        // Shared empty result for events not seen so far. Counting and looping over it work, but
        // front() and back() need a check first.
        static const std::vector<EventArgs> none;
        const auto found = calls_.find(static_cast<int>(event));
        return found == calls_.end() ? none : found->second;
    }
    std::size_t count(EvtId event) const { return calls(event).size(); }
    // The calls of a typed event, read back as its payload.
    template <TypedEvent E>
    std::vector<E> payloads() const {
        std::vector<E> read;
        for (const EventArgs& args : calls(E::hgEventId)) {
            // Calls whose arguments do not convert to E are skipped, so the result can be shorter
            // than count().
            if (auto payload = EventPayload::fromArgs<E>(args)) {
                read.push_back(*payload);
            }
        }
        return read;
    }
    void clear() { calls_.clear(); }

  private:
    std::map<int, std::vector<EventArgs>> calls_;
};

// A connected client in the main scene, every module of the game loaded.
class MsgsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.connectGameServer();
        client_.enterMainScene();
        // Arena cases use this id for the player's own entry in a list.
        PlayerData::get().guid = "me";
        // Whatever the scene sent on entering is not what the cases look at.
        client_.sentIds();
        sentBefore_ = client_.sentIds().size();
    }
    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        client_.push(type, msg);
    }
    // Ids sent since the case began, oldest first.
    std::vector<std::uint16_t> sentSinceStart() {
        const std::vector<std::uint16_t> all = client_.sentIds();
        // Relies on sentIds() only growing; a list shorter than the stored offset would give an
        // invalid range.
        return {all.begin() + static_cast<std::ptrdiff_t>(sentBefore_), all.end()};
    }

    TestClient client_;
    EventLog events_;
    std::size_t sentBefore_ = 0;
};
