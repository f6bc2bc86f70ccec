#pragma once

// Openers: every caller sends the player to another feature the same way, with the same window id, the same
// arguments and the same follow-up event. The new-player guide calls some of them by name with literal
// arguments, so their names and argument orders are part of the guide data's contract. Declared here for
// the helpers below the window layer; defined with the common windows (app/ui/common/Openers.cpp), since
// they open windows with their typed arguments.

#include "app/public/config/TextFormat.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace GlobalFun {

// The info window for an item by its show type; both are required ("defineid和showType不能为nil").
void showInfo(std::optional<std::int64_t> defineId, std::optional<std::int64_t> showType,
              bool dropInfoOnly = false);
void showPreview(std::optional<std::int64_t> contentsId);

void showDup(std::int64_t dupType, std::optional<std::int64_t> chapterId = std::nullopt,
             std::optional<std::int64_t> checkpointId = std::nullopt, bool keepChapterShown = false);
void openDup(std::int64_t dupType);
void openChapter(std::int64_t chapterId, bool keepChapterShown = false);
void openCheckpoint(std::int64_t checkpointId, bool keepChapterShown = false);
bool isChapterOpen(std::int64_t chapterId);
bool isCheckpointOpen(std::int64_t checkpointId);
bool isPassChapter(std::int64_t dupType, int chapterIndex);
bool isPassNormalChapter(int chapterIndex);

void OpenShopScore(int shopType, int page = 1);
void OpeninDi(std::uint32_t landIndex);
// The strengthen page for the equipment, by default the weapon of the player's own hero.
void OpenMainPlayerEquipStreng(std::optional<std::string> equipUuid = std::nullopt);
void openRecoverUI(int page);
void openShopEvent(int page);
void openChatPrivateUI(const std::string& playerName);
void showHelp(std::int64_t helpId);
// The text of the id filled with the values, as a floating tip.
void showTips(std::int64_t textId, std::initializer_list<gamedata::TextArg> values = {});
void showNoGoodsUI(int pageType, std::int64_t count);
void showGoTo(std::int64_t rewardType, std::optional<std::int64_t> ignored, std::int64_t defineId);
// Hides the waiting layer when it shows and restarts the new-player guide.
void closeWAITINGLAYER();

}  // namespace GlobalFun
