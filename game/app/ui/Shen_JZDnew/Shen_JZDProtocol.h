#pragma once

// The layered forbidden-land tower's client state: the last reply of each kind, the box and discount
// state, and the queries over the tower's tables. The server decides everything; every field is replaced
// by the next reply of its kind. Lives for the run and is emptied when another account logs in.

#include "app/public/LayerTowerPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/config/MonsterTables.h"
#include "app/public/config/SjzdTables.h"
#include "app/ui/Shen_JZDnew/ShenJZDnew.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Shen_JZDProtocol {
  public:
    static constexpr std::uint8_t kBoxOpenings = 5;
    static constexpr std::size_t kLayers = 10;

    static Shen_JZDProtocol& get();

    std::optional<pkt::SC_Sjzd_GetAllLayerInfo> SJZDdata;
    std::optional<pkt::SC_Sjzd_GetLayerDetailInfo> LFTData;
    std::optional<pkt::SC_Sjzd_BattleEnd> BattleInfo;
    // The layer after an all-layer reply, the next stage after a layer detail, the stages cleared after a
    // battle record.
    std::int64_t curLevel = 0;
    std::uint32_t MaxStarxing = 0;
    std::uint8_t freetimes = 0;
    std::uint8_t unfreetimes = 0;
    // Openings bought of the pending box (5: none left to buy) and the stacked offers; only the box-state
    // reply writes them.
    std::uint8_t BoxNumberCount = kBoxOpenings;
    std::uint8_t BoxDuidieNum = 0;
    std::uint8_t boxdefineid = 0;
    // Price factor of box openings: 1 full price, below 1 discounted; always a positive number.
    double Zhekou = 1;
    bool isFangqiBox = false;
    // True exactly while the sweep window is open.
    bool IsShaoDang = false;
    // The box and sweep windows' scratch list of box rewards.
    std::vector<pkt::SjzdBoxAward> OpenSdList;
    // `defineid` of the stage being fought.
    std::optional<std::int64_t> levelSjzd;

    void SJZDinitData(const pkt::SC_Sjzd_GetAllLayerInfo& msg);
    void LFTinitData(const pkt::SC_Sjzd_GetLayerDetailInfo& msg);
    void setBattleInfo(const pkt::SC_Sjzd_BattleEnd& msg);
    void setBoxState(const pkt::SC_Sjzd_BoxAwardInfo& msg);
    // Takes the discount reply's decimal text; text that is no positive number keeps the old factor, is
    // logged and answers false (an unreadable rate must never make openings free).
    bool setZhekou(std::string_view rate);

    const std::optional<pkt::SC_Sjzd_GetAllLayerInfo>& getSJZDData() const { return SJZDdata; }
    const std::optional<pkt::SC_Sjzd_GetLayerDetailInfo>& getNowLeiFengTa() const { return LFTData; }
    const std::optional<pkt::SC_Sjzd_BattleEnd>& getBattleInfo() const { return BattleInfo; }
    // The star score at the end of the last battle; 0 before the first battle record.
    std::uint16_t SJZDMaxXX() const { return BattleInfo ? BattleInfo->score : 0; }
    // A box offer is pending unless every opening is bought and nothing is stacked.
    bool hasBoxOffer() const { return BoxNumberCount < kBoxOpenings || BoxDuidieNum > 0; }

    // The ten layer rows in layer order (fewer when the table has fewer).
    std::vector<const gamedata::SjzdLayerRow*> getloadLayerCsv() const;
    // The stage rows of a layer in stage order; empty for a layer without stages.
    std::vector<const gamedata::SjzdMonsterRow*> getloadMonsterCsv(std::int64_t layer) const;
    const gamedata::MonsterRow* getMonsterByID(std::int64_t monsterId) const;
    const gamedata::SjzdPropRow* getShuxingList(std::int64_t bonusId) const;

    void setSjzdLevel(std::int64_t stage) { levelSjzd = stage; }
    std::optional<std::int64_t> getSjzdLevel() const { return levelSjzd; }

    // The win condition of the stage being fought: title and sub-title; both empty without a stage or its
    // "sjzdwintype" row.
    struct WinTypeStr {
        std::string title;
        std::string subtitle;
    };
    WinTypeStr getWinTypeStr() const;
    // The win-condition bubble of a stage; empty without its row or for an unknown type.
    std::string getqiPao(std::int64_t stage) const;

    // True when the tower shop has goods buyable now or no attempt was bought today (once the layers are
    // held); function 14 closed is never red. Shows the tower shop's quick entry in the shop case only.
    bool checkShowRedPoint();

    void reset() { *this = Shen_JZDProtocol(); }

  private:
    Shen_JZDProtocol() = default;
};

// The tower windows' way to the pool, brought in with a using-declaration.
namespace shenJZD {
inline Shen_JZDProtocol& tower() {
    return Shen_JZDProtocol::get();
}
}  // namespace shenJZD
