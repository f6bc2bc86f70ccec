#pragma once

// The sea trials' windows over the devserver: the account in the main city with the trials, battle and
// dungeon modules loaded and the battle armatures read. `passStages` sets the server's stars of trial
// stages before the client asks for them; `setUnbind` and `setStamina` give the server and the client the
// same balance.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerTrials.h"

#include "app/public/LoginPlayerPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/train/TrainChapterUI.h"
#include "app/ui/train/TrainDataPool.h"
#include "app/ui/train/TrainMapUI.h"
#include "app/ui/train/TrainMsg.h"
#include "app/ui/train/TrainWindowIds.h"

#include "engine/base/Clock.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace trialswindows {

inline constexpr std::int64_t kNow = 1798606800;
inline constexpr std::uint32_t kUnbind = RewardType::unbind;
inline constexpr std::int64_t kChapter = 17001;
inline constexpr std::uint32_t kFirstStage = 70101;
inline constexpr std::uint32_t kStaminaCounter = CounterKind::stamina;

class TrialsWindowTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
        recordTextTips();
    }

    devserver::RoleState& roleState() {
        return *server.roleState(*server.latestSession(devserver::Side::Game));
    }
    // Stars of stages 70101, 70102, ... of the first chapter, in order.
    void passStages(const std::vector<std::uint8_t>& stars) {
        for (std::size_t i = 0; i < stars.size(); ++i) {
            roleState().dungeon.checkpoints[kFirstStage + static_cast<std::uint32_t>(i)].star = stars[i];
        }
    }
    void setUnbind(double amount) {
        const double change = amount - PlayerData::get().getUnbind();
        roleState().money[kUnbind] = amount;
        server.push(packetId(PktType::S2C_PlayerMoneyModify), pkt::SC_PlayerMoneyModify{kUnbind, change});
        ASSERT_TRUE(waitFor([amount] { return PlayerData::get().getUnbind() == amount; }));
    }

    // The server's and the client's stamina.
    void setStamina(std::uint32_t amount) {
        roleState().stamina = amount;
        pkt::SC_PlayerAutoInc counters;
        counters.operate = "update";
        counters.AutoIncList.push_back({amount, 0, kStaminaCounter, 0});
        server.push(packetId(PktType::S2C_PlayerAutoInc), counters);
        ASSERT_TRUE(waitFor([amount] { return PlayerData::get().getTiLi() == amount; }));
    }

    // The trials map, built from the server's chapter list.
    std::shared_ptr<TrainMapUI> openMap() {
        client.open(eUI::UI_Train_Map);
        std::shared_ptr<TrainMapUI> map;
        const bool built = waitFor([&] {
            map = client.window<TrainMapUI>(eUI::UI_Train_Map);
            return map && map->iconCount() > 0 && !client.isShown(eUI::UI_WAITINGLAYER);
        });
        EXPECT_TRUE(built) << "the chapter list came";
        return built ? map : nullptr;
    }
    // The first chapter's window, opened by a tap on its map icon.
    std::shared_ptr<TrainChapterUI> openChapter(TrainMapUI& map) {
        engine::ui::Widget* icon = map.icon(1);
        engine::Node* bg = icon == nullptr ? nullptr : LoginRoadFixture::under(*icon, "Image_bg");
        if (bg == nullptr || !engine::ui::tap(*bg)) {
            ADD_FAILURE() << "the first chapter's icon takes no tap";
            return nullptr;
        }
        std::shared_ptr<TrainChapterUI> chapter;
        const bool opened = waitFor([&] {
            chapter = client.window<TrainChapterUI>(eUI::UI_Train_Chapter);
            return chapter && chapter->figureCount() > 0 && !client.isShown(eUI::UI_WAITINGLAYER);
        });
        EXPECT_TRUE(opened) << "the stage list came and the chapter opened";
        return opened ? chapter : nullptr;
    }
    std::shared_ptr<TrainChapterUI> openFirstChapter() {
        std::shared_ptr<TrainMapUI> map = openMap();
        return map ? openChapter(*map) : nullptr;
    }
    // A tap on the stage's figure; the stage window it opens, settled.
    bool tapFigure(TrainChapterUI& chapter, int place) {
        engine::ui::Widget* picture = chapter.figurePicture(place);
        if (picture == nullptr) {
            ADD_FAILURE() << "figure " << place << " is not shown";
            return false;
        }
        if (!engine::ui::tap(*picture)) {
            const engine::Vec2 at = engine::ui::worldCenter(*picture);
            const engine::Vec2 inner = chapter.scroll()->getInnerContainerPosition();
            const engine::Vec2 base = picture->getParent()->convertToWorldSpace({0, 0});
            ADD_FAILURE() << "figure " << place << " at (" << at.x << ", " << at.y << ") takes no tap; inner "
                          << inner.y << " base " << base.y << " size " << picture->getContentSize().height
                          << " anchor " << picture->getAnchorPoint().y;
            return false;
        }
        return waitFor([this] { return client.isShown(eUI::UI_Train_Info); }) && idle();
    }
    const ChapterDataPool::CheckpointInfo* stage(int place) const {
        return ChapterDataPool::get().getCheckpointInfoByOrder(7, kChapter, place);
    }

    devserver::Character* role_ = nullptr;
};

}  // namespace trialswindows
