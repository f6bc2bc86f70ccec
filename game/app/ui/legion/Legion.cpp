/*
 * Forwards the calls of the rest of the client to the single guild actor, so that callers need not
 * include its header. No state is kept here.
 */
#include "app/ui/legion/Legion.h"

#include "app/ui/legion/LegionActor.h"

#include <utility>

namespace legion {

bool isHaveLegion() {
    return actor().isHaveLegion();
}

std::uint32_t getLv() {
    return actor().getLv();
}

std::string getName() {
    return actor().getName();
}

std::int64_t getCurLvMemCnt() {
    return actor().getCurLvMemCnt();
}

void openLegionUI() {
    actor().openLegionUI();
}

bool getShopXinShi() {
    return actor().getShopXinShi();
}

bool getShopShiZhuang() {
    return actor().getShopShiZhuang();
}

void setIsTouchedShop() {
    actor().setIsTouchedShop();
}

// What a sacrifice kind adds does not depend on the player's guild, so these three call static
// functions and need no actor object.
std::int64_t getSfcAddPro(std::int64_t kind) {
    return LegionActor::getSfcAddPro(kind);
}

std::int64_t getSfcAddExp(std::int64_t kind) {
    return LegionActor::getSfcAddExp(kind);
}

std::int64_t getSfcAddGX(std::int64_t kind) {
    return LegionActor::getSfcAddGX(kind);
}

void setOpendBoxList(std::vector<std::int64_t> boxes) {
    actor().setOpendBoxList(std::move(boxes));
}

void setRewardData(const std::vector<std::int64_t>& collected) {
    actor().setRewardData(collected);
}

std::optional<std::int64_t> getAttackDgnID() {
    return actor().getAttackDgnID();
}

// Returns a reference to the actor's own value, so copy it if it has to outlast the next change.
// The optional is empty when there is no report.
const std::optional<LegionDgnAttack>& getCurAtkCompleteData() {
    return actor().getCurAtkCompleteData();
}

bool hasLastWarFight() {
    // The existence check comes first and short-circuits, so without an actor the answer is false
    // and actor() is not called.
    return g_hasLegionActor() && actor().battle().lastFight.has_value();
}

int getLegionBossState() {
    return actor().getLegionBossState();
}

const std::optional<pkt::SC_LegionBoss_Fight>& getBossFightData() {
    return actor().getBossFightData();
}

}  // namespace legion
