/*
 * Looks up story talk rows, and starts talks and battle cartoons by opening a window and sending
 * an event that carries the end callback. Whether a talk was seen is a flag read and set through
 * SceneServices.
 */
#include "app/ui/helper/GlobalFunSound.h"

#include "app/global/EventManager.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/PlaybackEvents.h"
#include "engine/base/Log.h"

namespace GlobalFun {
namespace {

// The row is copied into the result, so callers hold their own data.
std::optional<gamedata::Json> rowOf(const char* table, int id) {
    try {
        if (const gamedata::Json* row = gamedata::loader().getConfigByID(table, id)) {
            return *row;
        }
    } catch (const gamedata::ConfigError&) {
        // Logged by the loader; a talk without its table is a talk without a row.
    }
    return std::nullopt;
}

}  // namespace

std::optional<gamedata::Json> getStoryTalkGroupData(int id) {
    return rowOf("storyTalkGroup", id);
}

std::optional<gamedata::Json> getStoryTalkPointData(int id) {
    return rowOf("storyTalkPoint", id);
}

void openStoryTalk(int talkId, std::function<void()> onEnd) {
    GameScene* scene = GameScene::current();
    if (scene != nullptr) {
        scene->closeUI(eUI::UI_StoryTalk);
    }
    // With a scene, the old dialogue is already closed here, even if this lookup fails.
    const std::optional<gamedata::Json> row = getStoryTalkPointData(talkId);
    if (!row) {
        engine::log::error("对话数据错误，对话组id：{}", talkId);
        if (onEnd) {
            onEnd();
        }
        return;
    }
    if (scene != nullptr) {
        openWindow(eUI::UI_StoryTalk);
    }
    // Sent without a scene too; only the window steps are skipped then. onEnd is either run above
    // or moved into the event, never both.
    EventManager::sendEvent(evt::GUIDE_STORYSTART{talkId, *row, std::move(onEnd)});
}

bool isStoryTalked(int flagId) {
    return SceneServices::get().getPosFlag(flagId);
}

void setStoryTalked(int flagId) {
    auto& services = SceneServices::get();
    services.setPosFlag(flagId);
    services.sendChangeGuideEvent(flagId);
}

void openBattleCartoon(int id, std::function<void()> onEnd) {
    openWindow(eUI::UI_BATTLE_CARTOON);
    EventManager::sendEvent(evt::BATTLE_CARTOON{id, std::move(onEnd)});
}

}  // namespace GlobalFun
