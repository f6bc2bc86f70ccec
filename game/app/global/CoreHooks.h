#pragma once

#include "app/public/config/AttrMap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The runtime core calls into the scenes, windows, guide and player state, which are built above it. It does
// so only through these hooks, one per operation it needs, named after that operation. Each starts as a
// logged no-op (or a neutral answer) and is replaced by the layer that owns the operation when that layer
// loads. `CoreHooks::reset()` puts the defaults back for the next test.
namespace CoreHooks {

struct PlayerInfo {
    std::string id;    // role guid, "" before the initial player data
    std::string name;  // role name
    int level = 1;
};

// The auto-recovering counters whose full time the notifications ask for.
enum class AutoIncCounter { stamina, jingli, ztl };

struct ScenePort {
    // Scenes: a running scene exists, the login scene is current, the main scene is current.
    std::function<bool()> hasRunningScene;
    std::function<bool()> isLoginScene;
    std::function<bool()> isMainScene;
    // Creates the login scene and enters it (`start` of `game`, `goToLogin`).
    std::function<void()> enterLoginScene;
    // Opens the developer console `UI_DEBUG` in the current scene.
    std::function<void()> openDeveloperConsole;
    // The scene's back handling: 1 when the app may offer to quit.
    std::function<int()> sceneBackHandling;
};

struct WaitingLayerPort {
    // Waiting layer `UI_WAITINGLAYER`.
    std::function<void()> showWaitingLayer;
    std::function<bool()> isWaitingLayerVisible;
    std::function<void()> hideWaitingLayer;
};

struct DialogPort {
    // Floating tip `UI_CommonUIShowTips`, message box `UI_CommonUIMsgBox` with a text id, reconnect box
    // `UI_CommonReconnectMsgBox`.
    std::function<void(const std::string& text)> showTips;
    std::function<void(int textId)> showMsgBox;
    std::function<void()> showReconnectBox;
};

struct GuidePort {
    // Guide engine: loaded with the staged module list, absent before.
    std::function<bool()> isGuideLoaded;
    std::function<void()> reStartGuide;
    std::function<void()> stopGuide;
};

struct LoginRoadPort {
    // Login road.
    std::function<bool()> isLoginWindowShown;
    std::function<void()> closeOpeningVideoIfVisible;
    std::function<void()> showLoginWindow;
    std::function<void(const std::string& user, const std::string& token, int login)> CSSendLogin;
    // Sends `CS_LoginPacket` with the given `LoginStr` (type `EPacket_CS_Login`, no reply awaited), and the
    // field-less `CS_ZrkDelOrder`; both schemas belong to the login and common message modules.
    std::function<void(const std::string& loginStr)> sendLoginPacket;
    std::function<void()> sendZrkDelOrder;
    // `setMainUINode` of `Day7TargetDataPool` with nothing.
    std::function<void()> clearDay7TargetMainNode;
};

struct PlayerStatePort {
    // Player state: identity for payments and role reports; server time; the
    // moment a counter is full (`getAutoIncValueTime`, 0 when full or unknown).
    std::function<PlayerInfo()> playerInfo;
    std::function<std::int64_t()> serverTime;
    std::function<std::int64_t(AutoIncCounter counter)> getAutoIncValueTime;
    // `getAllLandLeftTime` of `JinDiData`; nothing while the training module is not loaded.
    std::function<std::optional<std::vector<std::int64_t>>()> getAllLandLeftTime;
};

// A hidden weapon's icon path, name and quality colour, as its row gives them.
struct HiddenWeaponFace {
    std::string icon;
    std::string name;
    std::int64_t quality = 0;
};

// What the helper library (app/global/helper, app/ui/helper) asks of the features above it.
struct HelperPort {
    // A ready activation costs this price (`isHaveSameMoney`): the privilege investment, a senior badge of
    // Velkaris, a heart method.
    std::function<bool(std::int64_t price)> privilegeReadyAt;
    std::function<bool(std::int64_t price)> seniorBadgeReadyAt;
    std::function<bool(std::int64_t price)> heartMethodReadyAt;
    // The store's purchase window for the item it sells (`storePurse`), or the not-enough box.
    std::function<void(std::int64_t itemId)> storePurse;
    // The listed server's id and name; nothing for an id the server list does not hold.
    std::function<std::optional<std::pair<int, std::string>>(int serverId)> listedServer;
    // The dungeon chapters: a type's latest chapter and checkpoint reached, whether the chapter at an index
    // (from 1) is passed, and a main-line chapter's opening story (once per account).
    std::function<std::int64_t(std::int64_t dupType)> latestChapterId;
    std::function<std::int64_t(std::int64_t dupType)> latestCheckpointId;
    std::function<bool(std::int64_t dupType, int chapterIndex)> isPassChapter;
    std::function<void(std::int64_t chapterId)> openChapterStory;
    // The info windows of a hidden weapon (by a piece, or by the weapon) and of a soul weapon (by a fragment,
    // or by the weapon).
    std::function<void(std::int64_t defineId, bool isPiece)> showHiddenWeaponInfo;
    std::function<void(std::int64_t defineId, bool isFragment)> showSoulWeaponInfo;
    // A market's window (`SendOpenMarket`), a forbidden land, the private chat with a player.
    std::function<void(int shopType, int page)> openMarket;
    std::function<void(int landIndex)> openLand;
    std::function<void(const std::string& playerName)> openPrivateChat;
    // The lineup store: the outfit it has worn (`getCurDressID`, 0 for none), and the attribute bonus of a
    // strengthen-master category at a level (empty below the first level).
    std::function<std::int64_t()> lineupDressId;
    std::function<gamedata::AttrMap(int category, std::int64_t level)> strengthenMasterBonus;
    // The hidden-weapon row of a definition id ("unknow name" and quality 0 without a row).
    std::function<HiddenWeaponFace(std::int64_t defineId)> hiddenWeaponFace;
};

// Every port in one bag, which the owning layers fill; a consumer asks for its own port only.
struct Hooks : ScenePort,
               WaitingLayerPort,
               DialogPort,
               GuidePort,
               LoginRoadPort,
               PlayerStatePort,
               HelperPort {};

Hooks& get();
// The port of each consumer: the scene switch, the waiting layer of the reply waits, the core's dialogs,
// the guide restarts, the login road, the player figures of payments and notifications.
inline ScenePort& scenes() {
    return get();
}
inline WaitingLayerPort& waitingLayer() {
    return get();
}
inline DialogPort& dialogs() {
    return get();
}
inline GuidePort& guide() {
    return get();
}
inline LoginRoadPort& loginRoad() {
    return get();
}
inline PlayerStatePort& playerState() {
    return get();
}
inline HelperPort& helper() {
    return get();
}
// Every hook back to its default.
void reset();
// The hooks still at their neutral default (nobody installed them), by name.
std::vector<std::string> neutralHooks();

}  // namespace CoreHooks
