#pragma once

// The mining investment ("源矿开采"): every project's state, kept for the whole run and replaced whole by
// each info reply, the requests of the investment road and their replies. The page (ActivityKuangshi) draws
// it; the handlers reach the page only through `KuangshiPagePort` while it exists.

#include "app/public/MiningPackets.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class InvestType : std::uint8_t { shortInvest = 1, longInvest = 2 };

enum class InvestOperationType {
    None,
    InvestSelNoCharge,
    InvestStateNoStart,
    InvestStateNoStop,
    InvestDoneGetAward
};

struct KuangshiStage {
    std::string type;
    std::int64_t cost = 0;
    std::string desc;
    std::string icon;
    std::int64_t color = 1;
    std::int64_t ContUbind = 0;
};

struct InvestEntry {
    std::uint32_t subid = 1;
    InvestOperationType operationType = InvestOperationType::None;
    std::uint32_t investTime = 0;
    std::vector<double> rate;
};

using InvestKey = std::pair<std::uint8_t, std::uint32_t>;

// What the handlers ask of the page.
class KuangshiPagePort {
  public:
    virtual ~KuangshiPagePort() = default;
    virtual void updateUI() = 0;
    virtual void chargeSuccess(std::uint8_t type, std::uint32_t id) = 0;
    virtual void startInvestAction(std::uint8_t type, std::uint32_t id) = 0;
    virtual void investEndShowGetUnbindReward(std::uint8_t type, std::uint32_t id) = 0;
    virtual void showGetReward(std::optional<InvestKey> project, std::uint32_t goodId, std::uint32_t goodType,
                               std::uint32_t goodNum, std::uint32_t price) = 0;
    virtual void investEndChangeNext(std::uint8_t type, std::uint32_t id) = 0;
    // A refused end: project clicks are taken again.
    virtual void investEndRefused() = 0;
};

class ActivityKuangshiData {
  public:
    static ActivityKuangshiData& get();

    // The stages of a project; empty for a project the table does not hold.
    const std::vector<KuangshiStage>& stages(std::uint8_t type, std::uint32_t id);
    const KuangshiStage* stage(std::uint8_t type, std::uint32_t id, std::uint32_t subid);
    std::vector<std::uint32_t> projectIds(std::uint8_t type);
    InvestEntry* entry(std::uint8_t type, std::uint32_t id);

    std::map<InvestKey, InvestEntry> investmentData;
    std::optional<pkt::SC_InvestInfoRet> investInfoRet;
    std::uint8_t openFlag = 0;
    std::optional<pkt::investgoodData> pendingOffer;
    bool firstRedPoint = false;
    KuangshiPagePort* page = nullptr;

    void reset();

  private:
    void loadTable();
    bool tableLoaded_ = false;
    // type -> project id -> stages from 1.
    std::map<std::uint8_t, std::map<std::uint32_t, std::vector<KuangshiStage>>> table_;
};

namespace KuangshiRules {

// The smallest stage from 1 to n not completed, n + 1 when all are; `current` while nothing is completed.
std::uint32_t nextStage(const std::vector<std::uint32_t>& completed, std::uint32_t stages,
                        std::uint32_t current);
// The recharge goods (`idmark`) of a recharge-priced stage; none for a cost outside the list.
std::optional<std::int64_t> rechargeGoodsId(std::uint8_t type, std::int64_t cost);

}  // namespace KuangshiRules

namespace ActivityKuangshiMsg {

void SendInvestWant(std::uint8_t type, std::uint32_t id, std::uint32_t subid);
void SendInvestStart(std::uint8_t type, std::uint32_t id, std::uint32_t subid);
void SendInvestEnd(std::uint8_t type, std::uint32_t id, std::uint32_t subid, std::uint8_t step);
void SendActivityKuangshiinfo();
void sendBuyMessage(std::uint8_t buytype = 1);

void updateCanBuyAwardData(std::optional<pkt::investgoodData> offer);
// After an end: the project moves to its next stage.
void updateInvestInfoRet(std::uint8_t type, std::uint32_t id);
void checkShowRedPoint();

void RecvS2C_InvestInfoRet(const pkt::SC_InvestInfoRet& msg);
void RecvS2C_InvestWantRet(const pkt::SC_InvestWantRet& msg);
void RecvS2C_InvestStartRet(const pkt::SC_InvestStartRet& msg);
void RecvS2C_InvestEndRet(const pkt::SC_InvestEndRet& msg);
void RecvS2C_InvestChargeSuc(const pkt::SC_InvestChargeSuc& msg);

// The registration of the page (the page module sets it when it loads).
void setPageRegistration(std::function<void()> registerPage);

}  // namespace ActivityKuangshiMsg
