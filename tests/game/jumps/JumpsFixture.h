#pragma once

// Scenario cases of the feature jumps, the item sources and the awakening items on a clean test client. Each
// case runs over a copy of the repo's tables in a folder of its own, with small tables of its own for the
// gates, the sources and the items it reads; the windows a jump leads to (not built here) are recording
// windows, and so is the floating tip, so a case reads what opened, with which arguments, in order.

#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/GlobalFunState.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/CleanupExDataPool.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/dropinfo/DropinfoComposeData.h"
#include "app/ui/enccenter/EncCenterData.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/shopscore/ShopScoreDataMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jumps {

// What a recording window saw when it was made.
struct Opened {
    WindowId id;
    UIArgs args;
};
std::vector<Opened>& openedLog();

// Stands for every window a jump leads to, and for the floating tip.
class RecordingUI : public GameUI {
  public:
    void init(const UIArgs& args) override;
    void build() override;

  private:
    UIArgs args_;
};

struct SentEvent {
    EvtId id;
    EventArgs args;
};

inline constexpr std::int64_t kGateLevel = 30;

class JumpsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `<name>.json` of the case and drops what the loader kept of it.
    void table(std::string_view name, std::string_view json);
    // Every window in the list records instead of opening.
    void recordWindows(std::initializer_list<WindowId> ids);
    void recordWindow(WindowId id);
    // Events of these ids are kept in `events`.
    void watch(std::initializer_list<EvtId> ids);
    std::vector<SentEvent> eventsOf(EvtId id) const;

    // The recording windows opened since the last call, oldest first (tips included).
    std::vector<Opened> takeOpened();
    std::vector<WindowId> takeOpenedIds();
    // The texts of the floating tips opened since the last call.
    std::vector<std::string> takeTips();

    void setLevel(std::int64_t level) { PlayerData::get().level = level; }
    void joinGuild(bool member);
    void giveItems(std::vector<std::pair<std::uint32_t, std::uint32_t>> stacks);

    std::unique_ptr<TestClient> client;
    std::vector<SentEvent> events;

  private:
    std::filesystem::path tables_;
    std::vector<Opened> tipsAndOpens_;
};

}  // namespace jumps
