#pragma once

#include "app/public/CommonPacketCore.h"

#include <cstdint>
#include <string>
#include <vector>

// The player whose lineup the viewer shows, copied from the reply.
struct CheckLineupPlayer {
    std::uint32_t dressId = 0;  // costume worn, 0 none
    std::string name;
    bool isRobot = false;  // hero ids are `MonsterDefine` ids
    std::uint8_t job = 0;  // picks the costume's face and model
    pkt::OneAQ aq;         // the player's own hidden weapon (`defineid` 0 none)
};

// One viewed hero; entry 1 is the player's own main hero.
struct CheckLineupHero {
    struct Equip {
        std::uint32_t id = 0;
        std::uint32_t level = 0;
        std::uint32_t starlevel = 0;
    };
    std::int32_t id = 0;  // `partnerbase` id, or `MonsterDefine` id for a robot
    std::int32_t addLevel = 0;
    std::int32_t fslevel = 0;
    std::int32_t jinjiang = 0;  // 1: gold promotion
    std::int32_t titleid = 0;
    pkt::OneAQ aq;
    std::vector<Equip> equips;
};

// The one lineup the viewer shows: each `SC_LookPlayer` replaces it wholesale. It is kept until the next
// reply, and cleared only when another account logs in.
class CheckLineupDataPool {
  public:
    static CheckLineupDataPool& get();

    void updateHeroList(const pkt::SC_LookPlayer& msg);
    const CheckLineupPlayer& getDataInfo() const { return info_; }
    const std::vector<CheckLineupHero>& getHeroList() const { return heroes_; }

    void reset();

  private:
    CheckLineupDataPool() = default;

    CheckLineupPlayer info_;
    std::vector<CheckLineupHero> heroes_;
};
