#pragma once

// The combat power of one hero from its summed attributes and of a lineup from its heroes' powers, and the
// level growth of a hero's base attributes: the one rule behind the top bar's figure and the power the local
// server shows of a role. Plain values in and out, so that code without the client's state (the local
// server) weighs heroes the same way.

#include "engine/base/WholeNumber.h"

#include <cstdint>

namespace heropower {

// The attributes the power weighs; the rates are fractions of 1 as the attribute maps hold them.
struct Weighed {
    double atk = 0;
    double maxhp = 0;
    double def = 0;
    double mdef = 0;
    // hit, dodge, crichance, anticrichance, damadd and hurtsub summed
    double rates = 0;
    // the four element damage and the four element resistance rates summed
    double elementRates = 0;
    // pvpdamadd and pvpdamsub summed
    double pvpRates = 0;
};

inline double heroPower(const Weighed& a) {
    const double base = a.atk * 3 + a.maxhp * 0.25 + (a.def + a.mdef) * 5;
    return base * (a.rates + 0.25 * a.elementRates + 0.5 * a.pvpRates);
}

// A growth row's value at a level: its value at level 1 and its per-level growth after that.
inline double grown(double value, double perLevel, std::int64_t level) {
    return value + perLevel * static_cast<double>(level - 1);
}

// The hidden-weapon unit fights on its attack and damage rate alone.
inline double hiddenWeaponPower(double atk, double damadd) {
    return atk * 20 * (1 + damadd);
}

// The lineup's figure: the summed powers, whole and floored.
inline std::int64_t lineupPower(double summed) {
    return engine::floorWhole(summed);
}

}  // namespace heropower
