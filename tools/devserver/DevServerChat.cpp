/*
 * Answers the chat gate, the word check and chat lines, and lets tests push lines of their own. A
 * chat line is built once from the sender's role and then offered to each game connection with a
 * role, where the channel decides who hears it. Commands on the world channel leave that path
 * early and are answered to the sender alone. The only state kept here is the set of refused
 * roles, which `setChatRefused` changes and the gate reads; it doesn't stop lines from a role that
 * sends them anyway.
 */
#include "devserver/DevServerChat.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerHorse.h"
#include "devserver/DevServerLegion.h"
#include "devserver/DevServerQuiz.h"
#include "devserver/StateJson.h"

#include "app/public/ChatPacket.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/LegionPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/PacketEnum.h"

#include <set>
#include <string>

namespace devserver {
namespace {

constexpr std::uint32_t kWorld = 1;
constexpr std::uint32_t kFaction = 2;
constexpr std::uint32_t kPrivate = 3;
constexpr std::uint32_t kTeam = 4;

struct ChatServerState {
    // Role guids; a role that isn't in the set may open the chat.
    std::set<std::string> refused;
};
HG_DEVSERVER_STATE(ChatServerState, "ChatServerState", refused);

ChatServerState& chatState(DevServer& server) {
    return server.featureState<ChatServerState>();
}

// Replaces each occurrence of the fixture word and leaves the rest of the text as it was. The
// search goes on behind the stars just written, so it ends even if the word were to contain a
// star.
std::string starred(std::string text) {
    const std::string word = chat::kSensitiveWord;
    // One star per character, as the player counts them.
    std::string stars;
    for (const char c : word) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and aren't counted. The word's two
        // characters take six bytes and so give two stars.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            stars += '*';
        }
    }
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + stars.size())) {
        text.replace(at, word.size(), stars);
    }
    return text;
}

void sendLine(DevServer& server, Session& session, const pkt::S2C_ChatRespone& line) {
    server.send(session, packetId(PktType::S2C_ChatRespone), line);
}

}  // namespace

namespace chat {

void setChatRefused(DevServer& server, const std::string& roleGuid, bool refused) {
    if (refused) {
        chatState(server).refused.insert(roleGuid);
    } else {
        chatState(server).refused.erase(roleGuid);
    }
}

// Fields not set here, such as the icon and the vip level, stay zero from the value
// initialisation.
pkt::S2C_ChatRespone pushedLine(std::uint32_t channel, const std::string& speaker, const std::string& text) {
    pkt::S2C_ChatRespone line{};
    line.channeltype = channel;
    line.speaker = speaker;
    line.speakerid = "pushed:" + speaker;
    line.chatstring = text;
    line.color = 1;
    return line;
}

// Goes over the connections twice, because the speaker's id must be settled before the first line
// is sent. The channel is only written into the line and doesn't narrow who receives it, unlike
// for lines that players send.
bool pushChat(DevServer& server, std::uint32_t channel, const std::string& speaker, const std::string& text) {
    pkt::S2C_ChatRespone line = pushedLine(channel, speaker, text);
    // A speaker who is a role online speaks under its own id.
    for (Session* session : server.sessions(Side::Game)) {
        const Character* role = server.roleOf(*session);
        if (role != nullptr && role->name == speaker) {
            line.speakerid = role->guid;
        }
    }
    bool sent = false;
    for (Session* session : server.sessions(Side::Game)) {
        if (server.roleOf(*session) != nullptr) {
            sendLine(server, *session, line);
            sent = true;
        }
    }
    return sent;
}

}  // namespace chat

namespace {

class ChatFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void ChatFeature::add() {
    builtIn<pkt::CS_OpenChat>(packetId(PktType::CS_OpenChat), [this](Session& s, const pkt::CS_OpenChat&) {
        const Character* role = roleOf(s);
        pkt::SC_OpenChatRet reply{};
        // A connection without a role is refused as well, and testing that first keeps
        // `role->guid` from being read through null.
        reply.errorcode = role == nullptr || chatState(*this).refused.contains(role->guid) ? 1 : 0;
        send(s, packetId(PktType::SC_OpenChatRet), reply);
    });
    builtIn<pkt::CS_SensittiveWord>(packetId(PktType::CS_SensittiveWord),
                                    [this](Session& s, const pkt::CS_SensittiveWord& r) {
                                        pkt::SC_SensittiveWordRet reply{};
                                        reply.msg = starred(r.msg);
                                        send(s, packetId(PktType::SC_SensittiveWordRet), reply);
                                    });
    builtIn<pkt::C2S_ChatRequest>(packetId(PktType::C2S_ChatRequest), [this](Session& s,
                                                                             const pkt::C2S_ChatRequest& r) {
        const Character* role = roleOf(s);
        // The line is dropped without an answer when the connection has no role.
        if (role == nullptr) {
            return;
        }
        pkt::S2C_ChatRespone line{};
        line.channeltype = r.channeltype;
        line.speakerid = role->guid;
        line.speaker = role->name;
        line.chatstring = r.chatstring;
        // Icon, vip level and avatar box come from the server's character template, so they are
        // the same for every speaker.
        line.icon = characterTemplate().icon;
        line.color = 1;
        line.vip = static_cast<std::uint32_t>(characterTemplate().vip.level);
        line.avatarbox = characterTemplate().avatarbox;
        const std::string prefix = chat::kCommandPrefix;
        // The prefix counts only at the start of a line on the world channel; elsewhere the text
        // is sent as ordinary chat. For "gm:add 5" the answer repeats "add 5", and nothing is
        // carried out here.
        if (r.channeltype == kWorld && r.chatstring.starts_with(prefix)) {
            // A console command: only its sender hears the answer.
            pkt::S2C_ChatRespone answer{};
            answer.channeltype = kWorld;
            answer.speakerid = "server";
            answer.speaker = "系统";
            answer.chatstring = "执行: " + r.chatstring.substr(prefix.size());
            answer.color = 1;
            sendLine(*this, s, answer);
            return;
        }
        const LegionGuild* guild = r.channeltype == kFaction ? legion::guildOf(*this, role->guid) : nullptr;
        // A faction line from a role without a guild ends here, which is also what lets the
        // faction case below use `guild` without a null check.
        if (r.channeltype == kFaction && guild == nullptr) {
            return;
        }
        // Logged once per line, ahead of the loop, however many connections hear it.
        if (r.channeltype == horse::kChannel) {
            horse::logLine(*this, line);
        }
        if (r.channeltype == quiz::kChannel) {
            quiz::logLine(*this, line);
        }
        // The sender's own connection is among these, and this is how the sender gets the line
        // back.
        for (Session* other : sessions(Side::Game)) {
            const Character* listener = roleOf(*other);
            if (listener == nullptr) {
                continue;
            }
            bool hears = false;
            switch (r.channeltype) {
                case kWorld:
                    hears = true;
                    break;
                case kFaction:
                    for (const pkt::OneFactionMember& member : guild->members) {
                        // Applicants are listed among the members but don't hear the guild's
                        // lines.
                        hears = hears ||
                                (member.memid == listener->guid && member.memposition != kLegionApplicant);
                    }
                    break;
                case kPrivate:
                    // The receiver is matched by name. If no role of that name is online, the
                    // sender still gets the line back and no error.
                    hears = listener->guid == role->guid || listener->name == r.desplayer;
                    break;
                case kTeam:
                    // Team lines come back to the sender only; no team is looked up.
                    hears = listener->guid == role->guid;
                    break;
                // As case labels these two must differ from each other and from the four channels
                // above.
                case horse::kChannel:
                case quiz::kChannel:
                    hears = true;
                    break;
                // A line on another channel reaches nobody, not even its sender.
                default:
                    break;
            }
            if (hears) {
                sendLine(*this, *other, line);
            }
        }
    });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Chat, devserver::ChatFeature);
