#pragma once

// The login road and the player module as the rest of the client uses them: the enter-main steps that
// features fill, and the way the login road reaches the windows of the current scene.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/global/HookBag.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// `enterMainCall`: the 65 calls, in their fixed order, that start the features once the main scene is
// entered (twice for a new character, again after a reconnect). Each step is named after the call it makes.
// Steps of features not built yet do the least their feature's service asks: the requests go out awaiting
// their replies, the lists and red points of features without data stay as they are. A feature's module,
// when it loads, puts its real call into its step with `replace`.
namespace EnterMainCall {

struct Step {
    int number = 0;
    std::string name;
    std::function<void()> run;
    // Whether the step runs its feature's own call; a stand-in runs until the feature's module replaces it.
    bool own = false;
};

// Runs every step in order. A step that throws ends the sequence there, as a failing call would.
void run();
// Puts `call` into the step of that name; false (logged) for a name that is no step.
bool replace(std::string_view name, std::function<void()> call);
const std::vector<Step>& steps();
// The steps back to their defaults.
void reset();

}  // namespace EnterMainCall

// The enter-main routine itself, as the scene and the enter-main reply call it.
void enterMainCall();

// How the login road and the player state reach the windows of the current scene (they open windows with
// `openWindow`). Without a running scene each request is dropped, so the message modules work the same in
// tests without windows.
namespace LoginWindows {

void close(WindowId id);
std::shared_ptr<GameUI> find(WindowId id);
// Shown (the loaded status) in the current scene.
bool isVisible(WindowId id);

// The floating tip `UI_CommonUIShowTips`.
void showTip(const std::string& text);
// The message box `UI_CommonUIMsgBox` with one OK button.
void showMessage(const std::string& text, UICallback onOk = nullptr);
// `GlobalFun.closeWAITINGLAYER`: hides the waiting layer when it shows, then restarts the guide.
void closeWaitingLayer();
void showWaitingLayer();

// Opens an address in the system browser, only when it is an http or https address (server-supplied links
// included); anything else is logged and refused.
bool openWebAddress(const std::string& url);

bool isLoginScene();
bool isMainScene();

}  // namespace LoginWindows

// What other features feed into the player state.
namespace PlayerDataHandlers {

void onRecvVipData(const VipRecord& record);
// Recomputes the base info (power, level, looks) from the lineup and the bag.
void parseBaseInfo();
// What the player state asks of the features above it.
struct Ports : hookbag::PortSet {
    // `getMainPartner` of the lineup store, which fills it as it loads.
    HG_PORT(mainPartnerSource, std::optional<MainPartnerInfo>());
    // Nothing is known before the lineup is: the neutral answer, without an error line.
    void defaults() override { mainPartnerSource.quiet(); }
};

Ports& ports();

}  // namespace PlayerDataHandlers

// The server the player entered, as the login road chose it.
namespace login {

struct ServerChoice {
    std::int64_t serverid = 0;
    std::string name;
};
// Nothing before a server is chosen.
std::optional<ServerChoice> chosenServer();
// The character's creation time, once the main messages carried it.
std::optional<std::int64_t> playerCreateTime();

}  // namespace login

// The server text channels the notices read; the chat subsystem owns the enumeration once it is built.
namespace EChatChannelType {
inline constexpr std::uint8_t SystemMessage = 1;
inline constexpr std::uint8_t Broadcast = 2;
inline constexpr std::uint8_t ActivityMsg = 3;
}  // namespace EChatChannelType

// A server text (chat channel record); shown only on the main scene.
void Recv_ChatRespone(std::uint8_t channel, const std::string& msg, std::uint8_t from);

// The last voucher list (`GDaiJInQuanData`); a default record (entry off, no vouchers) at load and after the
// main scene is left.
pkt::SC_DJQList& GDaiJInQuanData();

// What the numeric attributes write into features built later (the arena, the guild, the tower challenge),
// and the opening fund's flag of the common data. Each feature fills its own when it loads and is handed the
// value that came before.
struct FeatureValueSinks : hookbag::PortSet {
    HG_KEPT_PORT(arenaMaxCount, std::uint32_t);
    HG_KEPT_PORT(guildLevel, std::uint32_t);
    HG_KEPT_PORT(towerBuyCount, std::uint32_t);
    HG_KEPT_PORT(towerChallengeCount, std::uint32_t);
    HG_KEPT_PORT(openingFundBought, std::uint32_t);
};
FeatureValueSinks& featureValueSinks();

// The main messages' notices to the avatar window, the quiz and the voucher window.
HG_EVT(ANSWER_BROADCAST, 19009);
HG_EVENT(ANSWER_BROADCAST, (std::string, text));
HG_EVT(DAIJINQUAN_DATA_LIST, 30021);
HG_EVENT(DAIJINQUAN_DATA_LIST, (pkt::SC_DJQList, reply));
HG_EVT(GET_HEAD_STATE, 30130);
HG_EVENT(GET_HEAD_STATE, (pkt::SC_AvatarListRet, reply));
HG_EVT(SET_HEAD_STATE, 30409);
HG_EVENT(SET_HEAD_STATE, (pkt::SC_ChangeAvatarRet, reply));
HG_EVT(SELECT_HEAD, 30406);
HG_EVENT(SELECT_HEAD, (pkt::S2C_ChangeAvatarBox, reply));

// The online gift's button on the main city: off from the enter-main step until the gift's feature knows
// better. Here, below both senders and the main city that shows it.
HG_EVT(ONLINEGIFT_ICON, 30326);
HG_EVENT(ONLINEGIFT_ICON, (bool, visible));
