#pragma once

// The chat (the chat window and its shortcuts, the channels' lines, the barrage): this header is what the
// rest of the client may use of it.

#include "app/global/EVT.h"
#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/global/GlobaVar.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCore.h"

#include "engine/armature/Armature.h"
#include "engine/ui/RichText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GameUI;
class PlayerData;

namespace engine::ui {
class Widget;
}

// A line was stored on the channel (`eChannelType`); `getChatInfo` of the channel returns it.
HG_EVT(CHAT_ADDCHAT, 750);
HG_EVENT(CHAT_ADDCHAT, (int, channel));
// The chat window turns to private talk with the player.
HG_EVT(CHAT_PRIVATE, 751);
HG_EVENT(CHAT_PRIVATE, (std::string, name));
// The chat gate let the player in with no private talk pending.
HG_EVENT(CHAT_OPEN, (pkt::SC_OpenChatRet, reply));
// On: the chat window remembers its channel and turns to this one; off: back to the remembered one.
HG_EVT(CHAT_SET_CHANNEL, 7218);
HG_EVENT(CHAT_SET_CHANNEL, (bool, on), (int, channel));
// The new-line dot of the chat bubble.
HG_EVT(CHAT_SLOTTIPSEVENT, 30001);
HG_EVENT(CHAT_SLOTTIPSEVENT, (bool, on));
// The level-gift shortcut button.
HG_EVT(CHAT_LPSLOTEVENT, 754);
HG_EVENT(CHAT_LPSLOTEVENT, (bool, on));
// Lines of the event channels, for their own windows.
HG_EVT(ANSWER_ANSWER_CHATADD, 19007);
HG_EVENT(ANSWER_ANSWER_CHATADD, (int, channel));
HG_EVT(HORSE_CHATADD, 30163);
HG_EVENT(HORSE_CHATADD, (int, channel));
HG_EVT(HORSE_BROADCAST, 30162);
HG_EVENT(HORSE_BROADCAST, (std::string, text));
// A team line, for the team battle's room window.
HG_EVT(DRAGON_CHAT_MSG, 30035);
HG_EVENT(DRAGON_CHAT_MSG, (pkt::S2C_ChatRespone, record));

// Channel ids as `channeltype` carries them; 1 to 4 are also the chat window's tab numbers.
enum eChannelType : std::uint32_t {
    CT_World = 1,
    CT_Faction = 2,
    CT_Private = 3,
    CT_FORMATION = 4,
    CT_Answer = 12,
    CT_Horse = 13,
};

// One stored line: the message as it came, and for the player's own private lines the player it was sent
// to (the echo names no recipient).
struct ChatRecord {
    pkt::S2C_ChatRespone msg;
    std::string recipient;
};

// The chat store as the event windows and the console use it.
namespace ChatLines {
// Stores a line of an event channel (the quiz, the race) as the chat store does its own.
void addChatInfo(const pkt::S2C_ChatRespone& msg);
// The newest record of the channel; null when the channel holds none.
const ChatRecord* getChatInfo(std::uint32_t channel);
// Sends the line (`C2S_ChatRequest`, no reply awaited); the recipient only counts on the private channel.
void sendChatMsg(eChannelType channel, const std::string& text, const std::string& recipient);
}  // namespace ChatLines

// Chat texts with faces. A face is "[" + its number + "]", known by its picture "chat/face/N.png" and shown
// as the animated figure of `kFaceEffect`; every other run of a text is plain text, whatever it holds, so a
// player cannot add markup, pictures or paths of their own. The chat window, the barrage and the event
// windows' chats all draw their texts through here.
namespace ChatMarkup {

// From the effect folder; face n plays its movement n - 1.
inline constexpr const char* kFaceEffect = "effect_ui_biaoqing";

// The faces are numbered 1, 2, 3 ... up to the first missing picture; at most 999.
int faceCount();
// Forgets the count so that it is found again (a test that changed the resources).
void recountFaces();
// The picture of face n; n is a known face.
std::string facePath(int face);
// The face a token's inner part names: one to three decimal digits without a leading zero, naming a known
// face; 0 for anything else. Checked before any path is made from it.
int faceOf(std::string_view inner);

struct Run {
    // 0 for a text run.
    int face = 0;
    std::string text;
    bool operator==(const Run&) const = default;
};
// The runs of a text in order; neighbouring text runs are joined (the chat window shows "a]b[1]" as the
// text "a]b" and a face).
std::vector<Run> split(std::string_view text);
// The same walk as the event chats cut it: every piece stays as the walk found it, so "a[99]b" is the two
// text pieces "a[99]" and "b".
std::vector<Run> pieces(std::string_view text);

// The figure of face n (a known face), playing.
engine::Armature::Ptr createFace(int face);

struct TextStyle {
    engine::Color3B color{0, 0, 0};
    float fontSize = 22;
    std::string fontName{GAME_FONT};
};
// The runs as rich-text elements: text runs literal in the style, faces as their figures.
std::vector<engine::ui::RichElement> elements(const std::vector<Run>& runs, const TextStyle& style = {});
// Appends them to the rich text and lays it out.
void setRichString(engine::ui::RichText& rich, const std::vector<Run>& runs, const TextStyle& style = {});

}  // namespace ChatMarkup

// A chat entry of the event windows (race, quiz): a two-sided template whose left set (`Image_icon`,
// `Text_name`, `Panel_textbg`) shows other players and whose right set (the same names with "_s") shows
// the player's own lines; the text is drawn from its face tokens and grows the bubble.
namespace ChatBubbleCell {

// Fills a copy of the template for one line drawn from `pieces` (the line's text cut by the window's own
// rule); `layout` names it in binder errors.
void fill(GameUI& window, engine::ui::Widget& cell, const ChatRecord& record,
          const std::vector<ChatMarkup::Run>& pieces, const std::string& layout);

}  // namespace ChatBubbleCell

namespace barrage {
// Whether the player may send barrage texts (VIP 3 and level 15), else the limit window is theirs.
bool canSend(const PlayerData& player);
}  // namespace barrage
