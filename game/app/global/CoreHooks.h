#pragma once

#include "app/global/HookBag.h"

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
    HG_PORT(hasRunningScene, bool());
    HG_PORT(isLoginScene, bool());
    HG_PORT(isMainScene, bool());
    // Creates the login scene and enters it (`start` of `game`, `goToLogin`).
    HG_PORT(enterLoginScene, void());
    // Opens the developer console `UI_DEBUG` in the current scene.
    HG_PORT(openDeveloperConsole, void());
    // The scene's back handling: 1 when the app may offer to quit.
    HG_PORT(sceneBackHandling, int());
};

struct WaitingLayerPort {
    // Waiting layer `UI_WAITINGLAYER`.
    HG_PORT(showWaitingLayer, void());
    HG_PORT(isWaitingLayerVisible, bool());
    HG_PORT(hideWaitingLayer, void());
};

struct DialogPort {
    // Floating tip `UI_CommonUIShowTips`, message box `UI_CommonUIMsgBox` with a text id, reconnect box
    // `UI_CommonReconnectMsgBox`.
    HG_PORT(showTips, void(const std::string& text));
    HG_PORT(showMsgBox, void(int textId));
    HG_PORT(showReconnectBox, void());
};

struct GuidePort {
    // Guide engine: loaded with the staged module list, absent before.
    HG_PORT(isGuideLoaded, bool());
    HG_PORT(reStartGuide, void());
    HG_PORT(stopGuide, void());
};

struct LoginRoadPort {
    // Login road.
    HG_PORT(isLoginWindowShown, bool());
    // A game login, or the making of its role, awaits its answer: the game's own messages may not act yet.
    HG_PORT(awaitsGameLogin, bool());
    HG_PORT(closeOpeningVideoIfVisible, void());
    HG_PORT(showLoginWindow, void());
    HG_PORT(CSSendLogin, void(const std::string& user, const std::string& token, int login));
    // Sends `CS_LoginPacket` with the given `LoginStr` (type `EPacket_CS_Login`, no reply awaited), and the
    // field-less `CS_ZrkDelOrder`; both schemas belong to the login and common message modules.
    HG_PORT(sendLoginPacket, void(const std::string& loginStr));
    HG_PORT(sendZrkDelOrder, void());
};

struct PlayerStatePort {
    // Player state: identity for payments and role reports; server time; the
    // seconds until a counter is full (`getAutoIncValueTime`, 0 when full or unknown).
    HG_PORT(playerInfo, PlayerInfo());
    HG_PORT(serverTime, std::int64_t());
    HG_PORT(getAutoIncValueTime, std::int64_t(AutoIncCounter counter));
    // `getAllLandLeftTime` of `JinDiData`; nothing while the training module is not loaded.
    HG_PORT(getAllLandLeftTime, std::optional<std::vector<std::int64_t>>());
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
    HG_PORT(privilegeReadyAt, bool(std::int64_t price));
    HG_PORT(seniorBadgeReadyAt, bool(std::int64_t price));
    HG_PORT(heartMethodReadyAt, bool(std::int64_t price));
    // The store's purchase window for the item it sells (`storePurse`), or the not-enough box.
    HG_PORT(storePurse, void(std::int64_t itemId));
    // The listed server's id and name; nothing for an id the server list does not hold.
    HG_PORT(listedServer, std::optional<std::pair<int, std::string>>(int serverId));
    // The dungeon chapters: a type's latest chapter and checkpoint reached, whether the chapter at an index
    // (from 1) is passed, and a main-line chapter's opening story (once per account).
    HG_PORT(latestChapterId, std::int64_t(std::int64_t dupType));
    HG_PORT(latestCheckpointId, std::int64_t(std::int64_t dupType));
    HG_PORT(isPassChapter, bool(std::int64_t dupType, int chapterIndex));
    HG_PORT(openChapterStory, void(std::int64_t chapterId));
    // The info windows of a hidden weapon (by a piece, or by the weapon) and of a soul weapon (by a fragment,
    // or by the weapon).
    HG_PORT(showHiddenWeaponInfo, void(std::int64_t defineId, bool isPiece));
    HG_PORT(showSoulWeaponInfo, void(std::int64_t defineId, bool isFragment));
    // A market's window (`SendOpenMarket`), a forbidden land, the private chat with a player.
    HG_PORT(openMarket, void(int shopType, int page));
    HG_PORT(openLand, void(int landIndex));
    HG_PORT(openPrivateChat, void(const std::string& playerName));
    // The lineup store: the outfit it has worn (`getCurDressID`, 0 for none), and the attribute bonus of a
    // strengthen-master category at a level (empty below the first level).
    HG_PORT(lineupDressId, std::int64_t());
    HG_PORT(strengthenMasterBonus, gamedata::AttrMap(int category, std::int64_t level));
    // The hidden-weapon row of a definition id ("unknow name" and quality 0 without a row).
    HG_PORT(hiddenWeaponFace, HiddenWeaponFace(std::int64_t defineId));
};

// Every port in one bag, which the owning layers fill; a consumer asks for its own port only.
struct Hooks : hookbag::PortSet,
               ScenePort,
               WaitingLayerPort,
               DialogPort,
               GuidePort,
               LoginRoadPort,
               PlayerStatePort,
               HelperPort {
  private:
    void defaults() override;
};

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
