#pragma once

// Conversion: an owned hero becomes another hero definition of its colour, an owned wing its paired wing,
// keeping their development. The manager keeps the selection of both flows and the last figures the server
// reported (for the whole run), computes the fees and sends the four requests; its handlers take the
// replies.

#include "app/public/MirrorConvertPacket.h"

#include <cstdint>
#include <optional>
#include <string>

struct MirrorHeroFee {
    double coupons = 0;
    double essence = 0;
    double redEssence = 0;
};

struct MirrorWingFee {
    double coupons = 0;
    double redEquipmentEssence = 0;
};

// What the fee reads of a hero: its card count and the branch it takes.
struct MirrorHeroFacts {
    double cards = 1;
    bool gold = false;
    std::int64_t colour = 0;
    bool rare = false;
    bool targetRare = false;
};

namespace MirrorManager {

inline constexpr const char* kModule = "app/ui/mirror/MirrorManager";
inline constexpr std::int64_t ITEM_ID_HSJH = 40049;
inline constexpr std::int64_t ITEM_ID_HSZBJH = 40048;
inline constexpr std::int64_t ITEM_ID_HSJHTS = 40511;

void clear();
const std::string& getKnightId();
void setSelectedKnightId(std::string uuid);
std::int64_t getDefineId();
void setTargetDefineId(std::int64_t defineid);
const std::optional<pkt::SC_Mirror>& getResult();
void setResult(std::optional<pkt::SC_Mirror> result);
const std::string& getWingKnightId();
void setWingSelectedKnightId(std::string uuid);
std::int64_t getWingDefineId();
void setWingTargetDefineId(std::int64_t defineid);
// The server's figures of the unit asked about last.
double deificationFigure();
double wingFragmentFigure();

// Hero cards spent: awakening entries 1 to `jxlevel` of the path, breakthrough rows 1 to `tplevel`.
double getJueXingCardNum(std::int64_t pathId, std::int64_t awakeningLevel);
double getToPoCardNum(std::int64_t breakthroughLevel);
// The fee rules, in double precision in the written order, first branch that applies.
MirrorHeroFee heroFee(const MirrorHeroFacts& hero, double deification);
MirrorWingFee wingFee(double fragments);
// The fee of the held hero into the target definition with the current figures; nothing for an unknown
// hero.
std::optional<MirrorHeroFee> getMirrorCost(const std::string& uuid, std::int64_t targetDefineId);
MirrorWingFee getWingMirrorCost();
// The wing refusal text of a code; "" outside 1 to 5.
std::string wingErrorText(std::uint8_t code);
void showTips(std::uint8_t code);

void reqMirror(const std::string& uuid, std::int64_t define, std::uint8_t usetype);
void send_CS_MirrorCost(const std::string& uuid);
void send_WingSuiPianNum(const std::string& uuid);
void send_CS_WingMirrorCopy(const std::string& uuid, std::int64_t defineid, std::uint8_t usetype);

// The conversion reply: an owned hero takes the new definition; anything else is logged and changes nothing.
void recvSC_Mirror(const pkt::SC_Mirror& msg);

}  // namespace MirrorManager
