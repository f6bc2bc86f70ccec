#pragma once

// The devserver's layered forbidden-land tower: each role's layers, attempts, run in progress and offer
// (`featureState<TowerServerState>()`, roles keyed by guid), and the test hooks that set them.

#include "devserver/StateJson.h"

#include "app/public/WanFaPackets.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

class DevServer;

struct TowerRole {
    // Layers cleared for the first time; layers 1 to `awardindex` + 1 are open.
    std::uint8_t awardindex = 0;
    std::uint8_t freetimes = 1;
    std::uint8_t unfreetimes = 0;
    std::uint32_t maxstar = 0;
    std::uint8_t maxlayer = 0;
    std::uint8_t maxlevel = 0;
    // Stars shown per layer, layers 1 to 10.
    std::vector<std::uint16_t> layerStars = std::vector<std::uint16_t>(10, 0);
    // The run: its layer (0 none), the stars of the stages cleared in it, the score and the bonuses bought.
    std::uint8_t curlayer = 0;
    std::vector<std::uint16_t> runStars;
    std::uint16_t score = 0;
    std::vector<pkt::SjzdAttr> attrlist;
    // What the run has paid so far, which its records carry as their totals.
    std::vector<pkt::SjzdBoxAward> runAward;
    // Best stars ever per stage, by layer.
    std::map<std::uint8_t, std::vector<std::uint16_t>> everStars;
    pkt::SjzdSecret secret;
    // The fight.
    // Outcomes a test set for stages of the run's layer, by stage number; a stage without one is won.
    std::map<std::uint16_t, bool> stageOutcomes;
    // Stages per layer; a layer without an entry has 5 (the sample table's layer 1).
    std::map<std::uint8_t, std::uint16_t> layerStages;
    // Stages whose won fight drops a box offer; empty: every third stage. An offer names the stage's
    // `sjzdmonster` row, as the `sjzdBoxAward` rows do.
    std::vector<std::uint16_t> boxStages;
    // The offers: box offers held from won box stages, the openings bought of the first (5: none open),
    // the offer row they name, and the bonus choice (a test can have its purchases refused).
    std::uint8_t boxHeld = 0;
    std::uint8_t boxBought = 5;
    std::uint8_t boxId = 1;
    bool refuseChoice = false;
    std::vector<bool> choiceBought = std::vector<bool>(3, false);
};
HG_DEVSERVER_FIELDS(TowerRole, awardindex, freetimes, unfreetimes, maxstar, maxlayer, maxlevel, layerStars,
                    curlayer, runStars, score, attrlist, runAward, everStars, secret, boxHeld, boxBought,
                    boxId, choiceBought);

struct TowerServerState {
    RoleEntries<TowerRole> roles;
    // The box price rate of the last discount pushed (1 without one).
    double rate = 1;
};
HG_DEVSERVER_STATE(TowerServerState, "TowerServerState", roles, rate);

namespace tower {

// The role's tower record (made on first use).
TowerRole& roleOf(DevServer& server, const std::string& guid);
// Pushes a discount reply with the text as it is to the newest session; a text that reads as a number
// becomes the rate the server charges box openings at.
bool pushDiscount(DevServer& server, const std::string& rate);
// Pushes a box-state reply to the newest session.
bool pushBoxState(DevServer& server, std::uint8_t count, std::uint8_t type, std::uint8_t id);
// Makes the role's fights of that stage (of whichever layer it plays) won or lost.
void setStageOutcome(DevServer& server, const std::string& guid, std::uint16_t stage, bool win);
// The number of stages the server counts for a layer.
void setLayerStages(DevServer& server, const std::string& guid, std::uint8_t layer, std::uint16_t stages);
// What a stage won at a difficulty (1-3; a three-star sweep counts as 3) pays, into the result's list: the
// honour and soul coins the difficulty window shows.
void payStage(pkt::SC_Sjzd_BattleEnd& result, int difficulty);
// The stars of the run's stages so far.
std::uint32_t runSum(const TowerRole& role);
// The entries of a result's list as rewards to grant.
std::vector<pkt::SjzdBoxAward> stagePay(const pkt::SC_Sjzd_BattleEnd& result);
// Adds what the run paid to its totals (one entry a reward) and writes them into the result.
void addToRun(TowerRole& role, const std::vector<pkt::SjzdBoxAward>& paid, pkt::SC_Sjzd_BattleEnd& result);
// The end of a stage fought or swept (its stars already counted when won): the run's stars and records into
// the result; a won last stage or a loss ends the run, and the first clear of a layer opens the next.
void settleStage(TowerRole& role, pkt::SC_Sjzd_BattleEnd& result, bool win);
// The `sjzdmonster` row of a stage: the layers before it counted with the server's stage numbers.
std::uint8_t stageRow(const TowerRole& role, std::uint8_t layer, std::uint16_t stage);
// A box's free contents, the `enclist` of its `sjzdBoxAward` row, which the box window and the sweep's box
// row show; nothing for a box without a row.
std::vector<pkt::SjzdBoxAward> boxContents(const DevServer& server, std::uint8_t box);
// What a cleared layer's box holds: its `sjzdLayer` row's first-clear rewards, or those of a clear again.
std::vector<pkt::SjzdBoxAward> layerClearRewards(const DevServer& server, std::uint8_t layer, bool first);

}  // namespace tower
}  // namespace devserver
