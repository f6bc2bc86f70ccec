#pragma once

// Hero attribute functions of the item rules module: a hero's own attributes from its kind, level,
// breakthrough, deification and awakening alone. Every call builds a new record; nothing is cached.
//
// A hero attribute record is an attribute map that also carries the identity fields `defineid`, `faction`,
// `occupation`, `quality`, `tplevel` and `fslevel` as numbers.

#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <map>

class AttrSum;

namespace itemloader {

using gamedata::AttrMap;

// The growth part of the four base attributes: the growth row, or from deification 4 the latest major
// deification step, each with its per-level growth.
AttrMap GetPartnerAttr(std::int64_t defineid, std::int64_t level, std::int64_t tplevel, std::int64_t fslevel);
// Only the deification share of the four base attributes.
AttrMap GetPartnerFSAttr(std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                         std::int64_t fslevel);
// Growth and deification together: what every hero starts from in the lineup.
AttrMap GetPartnerAllAttr(std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                          std::int64_t fslevel);
// GetPartnerAllAttr added into a running sum key by key, without the record in between.
void addPartnerAllAttr(AttrSum& into, std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                       std::int64_t fslevel);
// GetPartnerAllAttr plus the gold-promotion row's values and growth.
AttrMap GetJinJiangAllAttr(std::int64_t defineid, std::int64_t level, std::int64_t tplevel,
                           std::int64_t fslevel);
// The gold-promotion row's values without level growth (the lineup adds that itself).
AttrMap GetPartnerJinJiangAttr(std::int64_t defineid, std::int64_t tplevel, std::int64_t fslevel);

// Talents in force: talent target (`addtype`) -> summed attribute map. One talent per breakthrough level,
// from `tianfu`, `uptianfu` (deification 12 on, orange and above) or `goldtianfu` (gold-promoted).
std::map<std::int64_t, AttrMap> GetPartnerTFAtti(std::int64_t defineid, std::int64_t tplevel,
                                                 std::int64_t fslevel, bool goldPromoted);
// The same into `groups`, whose groups are emptied first and stay with their storage: a group may be left
// empty, which adds nothing.
void GetPartnerTFAtti(std::map<std::int64_t, AttrMap>& groups, std::int64_t defineid, std::int64_t tplevel,
                      std::int64_t fslevel, bool goldPromoted);

// The aptitude bonus of awakening level n of the group `juexingid` (nothing at level 0).
AttrMap awakeningBonus(std::int64_t juexingid, std::int64_t jxlevel, std::int64_t color, bool mainHeroKind);
// The group's milestones reached at level n, summed.
AttrMap awakeningMilestoneBonus(std::int64_t juexingid, std::int64_t jxlevel);

}  // namespace itemloader
