// The guild sacrifice on the guild state: the kinds of faction_praytype, the boxes of the guild level's
// faction row, the opened boxes and the progress bar.

#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/SacrificeTips.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

using gamedata::FactionPrayTypeRow;

// A column of the kind's row; 0 for a kind without one.
std::int64_t sfcKindField(std::int64_t kind, std::int64_t FactionPrayTypeRow::*column) {
    // The column comes in as a pointer to member, so the getters below differ only in the column
    // they name and share this one null check.
    const auto* row = gamedata::loader().requireRow<FactionPrayTypeRow>(kind, "sacrifice kind");
    return row != nullptr ? row->*column : 0;
}

// Column item1 to item4 of the guild level's row: reward type, definition id, count, progress needed.
std::int64_t sfcBoxField(std::int64_t level, int box, std::size_t field) {
    const auto* row = gamedata::loader().row<gamedata::FactionRow>(level);
    // The box range is checked before items is indexed with box - 1, which keeps the index within
    // the four columns.
    if (row == nullptr || box < 1 || box > 4) {
        return 0;
    }
    const std::vector<std::int64_t>* items[] = {&row->item1, &row->item2, &row->item3, &row->item4};
    const auto& item = *items[box - 1];
    // Guards against a column with fewer entries than expected. Box 3 with field 2 reads item3[2],
    // the count; if item3 holds only two entries, the answer is 0.
    return field < item.size() ? item[field] : 0;
}

}  // namespace

// After the reset isCollectedSfcRwd answers false for every box until boxes are set or added
// again.
void LegionActor::initSfc() {
    sfcOpendBox_.reset();
}

// This and the next three getters read the row of the guild's present level, so the same box can
// give another answer once the guild level changes. A missing row or a box outside 1 to 4 gives 0.
std::int64_t LegionActor::getSfcRewardType(int box) const {
    return sfcBoxField(getLv(), box, 0);
}

std::int64_t LegionActor::getSfcRewardDefined(int box) const {
    return sfcBoxField(getLv(), box, 1);
}

std::int64_t LegionActor::getSfcRewardCnt(int box) const {
    return sfcBoxField(getLv(), box, 2);
}

std::int64_t LegionActor::getSfcRewardNeed(int box) const {
    return sfcBoxField(getLv(), box, 3);
}

// Takes the level as an argument, unlike the box getters, so it can also be asked about a level
// the guild does not have.
std::int64_t LegionActor::getLegionMaxPray(std::int64_t level) {
    const auto* row = gamedata::loader().row<gamedata::FactionRow>(level);
    return row != nullptr ? row->maxpray : 0;
}

std::int64_t LegionActor::getSfcNedBind(std::int64_t kind) {
    return sfcKindField(kind, &FactionPrayTypeRow::needbind);
}

std::int64_t LegionActor::getSfcNedUnbind(std::int64_t kind) {
    return sfcKindField(kind, &FactionPrayTypeRow::needunbind);
}

std::int64_t LegionActor::getSfcNedVip(std::int64_t kind) {
    return sfcKindField(kind, &FactionPrayTypeRow::needvip);
}

std::int64_t LegionActor::getSfcAddPro(std::int64_t kind) {
    return sfcKindField(kind, &FactionPrayTypeRow::prayadd);
}

std::int64_t LegionActor::getSfcAddExp(std::int64_t kind) {
    return sfcKindField(kind, &FactionPrayTypeRow::getexp);
}

std::int64_t LegionActor::getSfcAddGX(std::int64_t kind) {
    return sfcKindField(kind, &FactionPrayTypeRow::getgx);
}

std::string LegionActor::getSfcTypeName(std::int64_t kind) {
    switch (kind) {
        case 1:
            return "普通献祭";
        case 2:
            return "传奇献祭";
        case 3:
            return "史诗献祭";
        default:
            return {};
    }
}

// Appends without looking for duplicates; RecvS2C_openSfcBox asks isCollectedSfcRwd first to keep
// each box in the list once.
void LegionActor::addOpendBox(int box) {
    if (!sfcOpendBox_) {
        sfcOpendBox_.emplace();
    }
    sfcOpendBox_->push_back(box);
}

bool LegionActor::isCollectedSfcRwd(int box) const {
    // The optional is tested first, so a list that was never set counts as nothing collected and
    // is not dereferenced.
    return sfcOpendBox_ && std::find(sfcOpendBox_->begin(), sfcOpendBox_->end(), box) != sfcOpendBox_->end();
}

// Used both for an accepted sacrifice and for a refusal saying that today's is done. The red point
// is refreshed after the flag so that it can reflect the new state.
void LegionActor::setIsSacrifice() {
    record().hadpray = 1;
    showRedPoint();
}

// The progress is held in the player's record and, once info has arrived, in that reply as well.
// Both are written here so they do not drift apart.
void LegionActor::setSfcProgress(std::uint32_t progress) {
    record().facpray = progress;
    if (sfcBaseInfo_) {
        sfcBaseInfo_->prayvalue = progress;
    }
}

// Taken by value because the log is reordered before it is kept. Higher kinds come first, and the
// stable sort keeps the server's order within a kind: kinds 1, 3, 2, 3 become 3, 3, 2, 1 with the
// two 3s in their received order.
void LegionActor::setSfcBaseInfo(pkt::SC_FactionGetSfcInfoRet info) {
    std::stable_sort(
        info.prayloglist.begin(), info.prayloglist.end(),
        [](const pkt::OneSfcLog& a, const pkt::OneSfcLog& b) { return a.praytype > b.praytype; });
    sfcBaseInfo_ = std::move(info);
}

std::optional<pkt::OneSfcLog> LegionActor::getSfcMemData() {
    const std::size_t count = getCurSfcMemCnt();
    if (count == 0) {
        return std::nullopt;
    }
    // The cursor counts from 1 and moves on with each call, so three entries come out as 1, 2, 3,
    // 1 and so on. Comparing with >= also brings it back to 1 when a newer log is shorter than the
    // old position.
    sfcLogIdx_ = sfcLogIdx_ >= count ? 1 : sfcLogIdx_ + 1;
    return sfcBaseInfo_->prayloglist[sfcLogIdx_ - 1];
}

// Finds the player's own entry by id. As setSfcBaseInfo puts higher kinds first, the first match
// is the highest kind the player has in the log; 0 means no info or no entry.
std::int64_t LegionActor::getSfcedType() const {
    if (!sfcBaseInfo_) {
        return 0;
    }
    const std::string& self = PlayerData::get().getPalyerId();
    for (const pkt::OneSfcLog& entry : sfcBaseInfo_->prayloglist) {
        if (entry.playerguid == self) {
            return entry.praytype;
        }
    }
    return 0;
}

void LegionActor::getSfcBaseInfo() {
    SendGamePacket(pkt::CS_FactionGetSfcInfo{}, awaits<pkt::SC_FactionGetSfcInfoRet>);
}

void LegionActor::startSfc(std::int64_t kind) {
    // Clamping comes before the narrowing cast, which would otherwise wrap: 300 would turn into
    // 44, but is sent as 3, and a negative kind is sent as 0.
    SendGamePacket(pkt::CS_FactionStartSfc{static_cast<std::uint8_t>(std::clamp<std::int64_t>(kind, 0, 3))},
                   awaits<pkt::SC_FactionStartSfcRet>);
}

void LegionActor::openSfcBox(int box) {
    // Clamped before the cast for the same reason as in startSfc: -1 is sent as 0 and not as 255.
    SendGamePacket(pkt::CS_FactionOpenSfcBox{static_cast<std::uint8_t>(std::clamp(box, 0, 4))},
                   awaits<pkt::SC_FactionOpenSfcBoxRet>);
}

double LegionActor::getCurSfcPercent() const {
    const auto* row = gamedata::loader().row<gamedata::FactionRow>(getLv());
    // A missing row is logged and shown as no progress, so the bar always has a number to draw.
    if (row == nullptr) {
        engine::log::error("guild sacrifice: no faction row for guild level {}", getLv());
        return 0;
    }
    return gamedata::sacrificeProgressPercent(*row, getCurSfcProgress());
}

namespace legion {

knight::AttrTipsLines sacrificeTips(std::int64_t kind) {
    constexpr std::int64_t kTextDone = 110284;
    constexpr std::int64_t kTextProgress = 110285;
    constexpr std::int64_t kTextGuildExp = 110286;
    constexpr std::int64_t kTextContribution = 110287;
    using Tone = knight::AttrTipsLine::Tone;
    // The three gains come from the same kind getters as elsewhere, so the tips follow the table.
    // A kind without a row still yields all four lines, with 0 as each gain.
    return {{
        {2, GlobalFun::getConsStr(kTextDone), Tone::plain},
        {5, GlobalFun::getConsStr(kTextProgress, LegionActor::getSfcAddPro(kind)), Tone::gain},
        {4, GlobalFun::getConsStr(kTextGuildExp, LegionActor::getSfcAddExp(kind)), Tone::gain},
        {3, GlobalFun::getConsStr(kTextContribution, LegionActor::getSfcAddGX(kind)), Tone::gain},
    }};
}

}  // namespace legion
