#pragma once

// A logged-in client on the main scene with the guide module loaded. The guide's target windows are stand-in
// windows (GuideProbeUI) whose getters return buttons made on first request, each at its own spot on the
// screen; pressing one runs its window's press action, by default `touchEnd` with the window's id, as a
// real target window does. A case may write its own `guide` table.

#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/GuidePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/guide/GuideFilterUI.h"
#include "app/ui/guide/GuideManager.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/treasure/TreasureComposeUI.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace guidetest {

class GuideProbeUI : public GameUI {
  public:
    // Every probe button of the run gets its own spot, so that no two overlap on the screen.
    static int& nextSpot() {
        static int spot = 0;
        return spot;
    }
    // What a press does, by window id; absent: touchEnd with the window's id.
    static std::map<WindowId, std::function<void(GuideProbeUI&, const std::string&)>>& pressActions() {
        static std::map<WindowId, std::function<void(GuideProbeUI&, const std::string&)>> actions;
        return actions;
    }

    void build() override { presses.clear(); }

    // The button a getter returns for a key ("getBtn(2)"); made on first request.
    engine::ui::Button* button(const std::string& key) {
        if (auto* existing = dynamic_cast<engine::ui::Button*>(frameNode->getChildByName(key))) {
            return existing;
        }
        const int spot = nextSpot()++;
        auto made = engine::ui::Button::create();
        made->setName(key);
        made->setContentSize({100, 60});
        made->setAnchorPoint({0.5f, 0.5f});
        made->setPosition(70.0f + static_cast<float>(spot % 5) * 125,
                          120.0f + static_cast<float>(spot / 5 % 9) * 90);
        made->addClickEventListener([this, key](engine::ui::Widget*) {
            presses.push_back(key);
            const auto action = pressActions().find(id());
            if (action != pressActions().end()) {
                action->second(*this, key);
            } else {
                GuideManager::get().touchEnd(id());
            }
        });
        frameNode->addChild(made);
        return made.get();
    }

    std::vector<std::string> presses;
};

// "getBtn(2)" for the getter and its arguments, the key of the probe button it returns.
inline std::string targetKey(const std::string& getter, const GuideTargetArgs& args) {
    std::string key = getter + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        key += (i > 0 ? "-" : "") + std::to_string(args.integer(i));
    }
    return key + ")";
}

class GuideTest : public ::testing::Test {
  protected:
    // The windows the shipped guide rows point at, with their getters.
    inline static const std::vector<std::pair<WindowId, std::vector<std::string>>> kTargets = {
        {eUI::UI_CHECKPOINT, {"getEnemyWidget", "getBoxWidget", "getBackBtn"}},
        {eUI::UI_CHECKPOINT_INFO, {"getChallengeBtn"}},
        {eUI::UI_BOX, {"getOkBtn"}},
        {eUI::UI_LevelupUI, {"getBtn"}},
        {eUI::UI_STARTBAR, {"getBtn"}},
        {eUI::UI_Knight, {"getAddBtn"}},
        {eUI::UI_KnightSelectPartner, {"getCellBtn"}},
        {eUI::UI_CHAPTER, {"getMapField"}},
        {eUI::UI_Main, {"getBtn"}},
    };

    void SetUp() override {
        GuideProbeUI::nextSpot() = 0;
        GuideProbeUI::pressActions().clear();
        for (const auto& [window, getters] : kTargets) {
            UiRow row;
            row.defineid = toInt(window);
            row.ClassName = "GuideProbeUI";
            row.IsSingle = 1;
            row.UiType = 2;
            row.UiName = std::string(eUIToString(window));
            UiTable::setRow(row);
            for (const std::string& getter : getters) {
                replaced_.push_back({window, getter, GuideTargets::getter(window, getter)});
                GuideTargets::add(window, getter, [getter](GameUI& target, const GuideTargetArgs& args) {
                    auto* probe = dynamic_cast<GuideProbeUI*>(&target);
                    return probe == nullptr
                               ? nullptr
                               : static_cast<engine::Node*>(probe->button(targetKey(getter, args)));
                });
            }
        }
        client_.connectGameServer();
        GuideConfig::get() = GuideConfig();
        clearFormationTable();
        ChapterDataPool::get().clear();
        TreasureComposeUI::setTreasureIsCanCompose(false);
        PlayerData& player = PlayerData::get();
        player.level = 1;
        player.guide = 1;
        player.name = "少侠";
    }

    void TearDown() override {
        // The windows' own getters come back for the suites' later cases, which play the real windows.
        for (const Replaced& entry : replaced_) {
            if (entry.getter) {
                GuideTargets::add(entry.window, entry.name, entry.getter);
            }
        }
    }

    struct Replaced {
        WindowId window;
        std::string name;
        GuideTargets::Getter getter;
    };
    std::vector<Replaced> replaced_;

    // Replaces the shipped `guide` table with the case's own (written before the module loads).
    void guideTable(const std::string& json) {
        const auto folder = client_.tempDir() / "update_data";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "guide.json", std::ios::binary) << json;
        gamedata::loader().setUpdateDataFolder(folder.string() + "/");
        gamedata::loader().reloadConfig("guide");
    }

    // The module as the staged loader loads it, then the main scene. The test client loaded it already,
    // before the case's table and settings; it loads again over them.
    void enterMain() {
        ModuleRegistry::forget("app/ui/guide/Init");
        ModuleRegistry::require("app/ui/guide/Init");
        client_.enterMainScene();
    }

    void pushProgress(std::vector<std::uint32_t> words) {
        pkt::SC_InitGuideData msg;
        msg.list = std::move(words);
        client_.push(PktType::SC_InitGuideData, msg);
    }

    // Login with that progress, then the main city screen's first show.
    void login(std::vector<std::uint32_t> words) {
        enterMain();
        pushProgress(std::move(words));
        GuideManager::get().mainUIOnShow();
    }

    std::shared_ptr<GuideProbeUI> probe(WindowId window) { return client_.window<GuideProbeUI>(window); }
    std::shared_ptr<GuideFilterUI> filter() { return client_.window<GuideFilterUI>(eUI::UI_GuideFilter); }

    // The probe button of a window, made if need be.
    engine::ui::Button* target(WindowId window, const std::string& key) {
        const auto window_ = probe(window);
        return window_ ? window_->button(key) : nullptr;
    }

    // Positions reported with CS_ChangeGuideData since the last call, in order. The guide cases read what
    // was sent only through here and sentOf.
    std::vector<std::uint32_t> reported() {
        collect();
        std::vector<std::uint32_t> positions;
        for (; reportedSeen_ < frames_.size(); ++reportedSeen_) {
            const engine::net::Frame& frame = frames_[reportedSeen_];
            if (frame.typeId != packetId(PktType::CS_ChangeGuideData)) {
                continue;
            }
            pkt::CS_ChangeGuideData msg;
            std::string error;
            EXPECT_TRUE(engine::net::decodePayload(frame.payload, msg, error)) << error;
            positions.push_back(msg.pos);
        }
        return positions;
    }

    std::size_t sentOf(PacketId type) {
        collect();
        return static_cast<std::size_t>(std::count_if(frames_.begin(), frames_.end(), [&](const auto& frame) {
            return frame.typeId == packetId(type);
        }));
    }

    std::int64_t currentPos() {
        const gamedata::GuideStep* step = GuideManager::get().currentStep();
        return step != nullptr ? step->pos : 0;
    }

    void collect() {
        for (engine::net::Frame& frame : client_.peer().takeSentFrames()) {
            frames_.push_back(std::move(frame));
        }
    }

    TestClient client_;
    std::vector<engine::net::Frame> frames_;
    std::size_t reportedSeen_ = 0;
};

}  // namespace guidetest
