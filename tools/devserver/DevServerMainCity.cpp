// The devserver's answers about the role itself: the rename (priced in diamonds by the renames made so far),
// the head pictures and avatar frames, a look at another player's lineup, and the guide skip.
//
// Sample rules (the server's own):
// - a VIP picture (`avatype` 2) is owned from its `viplevel`; event pictures are never won here;
// - an avatar frame is usable when its `Condition` ("true" or "VIP >= n") holds for the role's VIP level;
// - a looked-at player is shown with the fixture's main hero and partners.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"

#include "app/public/AvatarPacket.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/GuidePacket.h"
#include "app/public/KFPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/RenamePacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/enum/RewardEnums.h"

#include "devserver/DevServerShared.h"
#include "engine/base/Log.h"
#include "engine/platform/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {
namespace {

// The price of the n-th rename (from 0), then the last one for good.
constexpr std::array<double, 4> kRenamePrices = {200, 400, 800, 1500};
constexpr std::uint32_t kRenamePlayer = 1;
constexpr std::uint32_t kRenamesSlot = 3;
constexpr std::size_t kMaxRoleName = 12;
constexpr std::uint32_t kVipPicture = 2;
// A head id above this is a hero's face: the role goes back to its own face.
constexpr std::uint32_t kFirstFace = 10000;
// `CS_ChangeAvatar` states and `SC_ChangeAvatarRet` codes.
constexpr std::uint8_t kShowFace = 0;
constexpr std::uint8_t kActivate = 2;
enum AvatarRet : std::uint32_t { kHeadUsed = 0, kHeadChanged = 1, kHeadInUse = 2, kNothingToActivate = 4 };
// `S2C_ChangeAvatarBox` codes.
enum FrameRet : std::uint32_t { kFrameUsed = 0, kFrameUnknown = 1, kFrameLocked = 2, kFrameInUse = 3 };

struct Picture {
    std::uint32_t avatype = 0;
    std::uint32_t viplevel = 0;
};

// "true", or "VIP >= n" with the role's VIP level.
bool frameUsable(const std::string& condition, std::uint32_t vip) {
    if (condition == "true") {
        return true;
    }
    constexpr std::string_view kVipAtLeast = "VIP >= ";
    if (!condition.starts_with(kVipAtLeast)) {
        return false;
    }
    std::uint32_t need = 0;
    const char* first = condition.data() + kVipAtLeast.size();
    const auto [end, error] = std::from_chars(first, condition.data() + condition.size(), need);
    return error == std::errc() && end == condition.data() + condition.size() && vip >= need;
}

class MainCityFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool start() override;

  private:
    void rename(Session& s, const pkt::C2S_ChangeName& request);
    void changeAvatar(Session& s, const pkt::CS_ChangeAvatar& request);
    void changeFrame(Session& s, const pkt::C2S_ChangeAvatarBox& request);
    void lookPlayer(Session& s, const std::string& guid, bool robot);
    bool owns(const Picture& picture) const {
        return picture.avatype == kVipPicture && vip() >= picture.viplevel;
    }
    std::uint32_t vip() const { return characterTemplate().vip.level; }

    void skipGuide(Session& s);

    std::map<std::uint32_t, Picture> pictures_;
    // Every step position of the guide table: what a skip marks finished. The story talks share the set and
    // keep their flags.
    std::vector<std::uint32_t> guideSteps_;
    // Frame id -> its `Condition`.
    std::map<std::uint32_t, std::string> frames_;
};

bool MainCityFeature::start() {
    const auto pictures = readJsonFile(dataFolder() + "/avatar.json");
    const auto frames = readJsonFile(dataFolder() + "/AvatarBox.json");
    if (!pictures || !frames) {
        engine::log::error("devserver: the head pictures need avatar.json and AvatarBox.json of {}",
                           dataFolder());
        return false;
    }
    // Either form of table: a list, or rows keyed by id.
    for (const nlohmann::json& row : *pictures) {
        pictures_[numberAt<std::uint32_t>(row, "defineid")] = {numberAt<std::uint32_t>(row, "avatype"),
                                                               numberAt<std::uint32_t>(row, "viplevel")};
    }
    for (const nlohmann::json& row : *frames) {
        frames_[numberAt<std::uint32_t>(row, "defineid")] = textAt(row, "Condition");
    }
    const auto guide = readJsonFile(dataFolder() + "/guide.json");
    if (!guide || !guide->is_array()) {
        engine::log::error("devserver: the guide's skip needs {}/guide.json", dataFolder());
        return false;
    }
    for (const nlohmann::json& row : *guide) {
        for (const nlohmann::json& step : row.value("progress", nlohmann::json::array())) {
            // Positions count from 1; the core bounds them likewise.
            if (const auto pos = numberAt<std::uint32_t>(step, "pos"); pos >= 1 && pos <= 32 * 1024) {
                guideSteps_.push_back(pos);
            }
        }
    }
    return true;
}

void MainCityFeature::add() {
    builtIn<pkt::C2S_ChangeName>(packetId(PktType::C2S_ChangeName),
                                 [this](Session& s, const pkt::C2S_ChangeName& r) { rename(s, r); });
    builtIn<pkt::CS_AvatarList>(packetId(PktType::CS_AvatarList), [this](Session& s,
                                                                         const pkt::CS_AvatarList&) {
        const RoleState* state = roleState(s);
        if (state == nullptr) {
            return;
        }
        pkt::SC_AvatarListRet reply;
        for (const auto& [id, picture] : pictures_) {
            if (owns(picture)) {
                reply.list.push_back({id, static_cast<std::uint8_t>(state->specialavatar == id ? 1 : 0), 0});
            }
        }
        send(s, packetId(PktType::SC_AvatarListRet), reply);
    });
    builtIn<pkt::CS_ChangeAvatar>(packetId(PktType::CS_ChangeAvatar),
                                  [this](Session& s, const pkt::CS_ChangeAvatar& r) { changeAvatar(s, r); });
    builtIn<pkt::C2S_ChangeAvatarBox>(
        packetId(PktType::C2S_ChangeAvatarBox),
        [this](Session& s, const pkt::C2S_ChangeAvatarBox& r) { changeFrame(s, r); });
    builtIn<pkt::CS_LookPlayer>(
        packetId(PktType::CS_LookPlayer),
        [this](Session& s, const pkt::CS_LookPlayer& r) { lookPlayer(s, r.guid, r.robot); });
    builtIn<pkt::CS_KFLookPlayer>(
        packetId(PktType::CS_KFLookPlayer),
        [this](Session& s, const pkt::CS_KFLookPlayer& r) { lookPlayer(s, r.targetId, false); });
    // Only servers ask each other for the counters; the client awaits nothing of it.
    takeQuietly(packetId(PktType::CS_PlayerAutoInc));
    builtIn<pkt::CS_SkipGuideData>(packetId(PktType::CS_SkipGuideData),
                                   [this](Session& s, const pkt::CS_SkipGuideData&) { skipGuide(s); });
}

// The skip awaits nothing, but the client keeps the current step until a guide state finds every step
// finished: the state the skip made is sent.
void MainCityFeature::skipGuide(Session& s) {
    Character* role = roleOf(s);
    if (role == nullptr) {
        return;
    }
    for (const std::uint32_t pos : guideSteps_) {
        const std::size_t word = (pos - 1) / 32;
        if (role->guide.size() <= word) {
            role->guide.resize(word + 1, 0);
        }
        role->guide[word] |= 1u << ((pos - 1) % 32);
    }
    send(s, packetId(PktType::SC_InitGuideData), pkt::SC_InitGuideData{role->guide});
}

void MainCityFeature::rename(Session& s, const pkt::C2S_ChangeName& request) {
    Character* role = roleOf(s);
    if (role == nullptr) {
        engine::log::error("devserver: a rename without a role; left unanswered");
        return;
    }
    RoleState& state = stateOf(*role);
    pkt::S2C_ChangeName reply{request.ChangeType, request.Name, false, ""};
    const double price = kRenamePrices[std::min<std::size_t>(state.renames, kRenamePrices.size() - 1)];
    const std::size_t length = engine::Utf8::length(request.Name);
    if (request.ChangeType != kRenamePlayer) {
        reply.ErrorTip = "无法改名";
    } else if (length == 0) {
        reply.ErrorTip = "请输入角色名";
    } else if (length > kMaxRoleName) {
        reply.ErrorTip = "角色名过长";
    } else if (request.Name == role->name || accounts().nameTaken(role->gsid, request.Name)) {
        reply.ErrorTip = "该名字已被使用";
    } else if (!charge::pay(*this, s, charge::kDiamonds, price)) {
        reply.ErrorTip = "钻石不足，请充值";
    } else {
        ++state.renames;
        send(s, packetId(PktType::SC_PlayerComData),
             pkt::SC_PlayerComData{"update", {{kRenamesSlot, "", state.renames}}});
        engine::log::info("devserver: {} is renamed {}", engine::log::printable(role->name),
                          engine::log::printable(request.Name));
        role->name = request.Name;
        reply.Sucess = true;
    }
    send(s, packetId(PktType::S2C_ChangeName), reply);
}

void MainCityFeature::changeAvatar(Session& s, const pkt::CS_ChangeAvatar& request) {
    RoleState* state = roleState(s);
    if (state == nullptr) {
        return;
    }
    pkt::SC_ChangeAvatarRet reply{request.id, kHeadChanged};
    const auto picture = pictures_.find(request.id);
    if (request.state == kActivate) {
        // Only event pictures wait to be activated, and none is won here.
        reply.Ret = kNothingToActivate;
    } else if (request.state == kShowFace || request.id > kFirstFace) {
        reply.Ret = state->specialavatar == 0 ? kHeadInUse : kHeadChanged;
        state->specialavatar = 0;
    } else if (picture == pictures_.end() || !owns(picture->second)) {
        reply.Ret = kNothingToActivate;
    } else if (state->specialavatar == request.id) {
        reply.Ret = kHeadInUse;
    } else {
        state->specialavatar = request.id;
    }
    send(s, packetId(PktType::SC_ChangeAvatarRet), reply);
}

void MainCityFeature::changeFrame(Session& s, const pkt::C2S_ChangeAvatarBox& request) {
    RoleState* state = roleState(s);
    if (state == nullptr) {
        return;
    }
    pkt::S2C_ChangeAvatarBox reply{request.ID, kFrameUsed};
    const auto frame = frames_.find(request.ID);
    if (frame == frames_.end()) {
        reply.Ret = kFrameUnknown;
    } else if (!frameUsable(frame->second, vip())) {
        reply.Ret = kFrameLocked;
    } else if (state->avatarbox == request.ID) {
        reply.Ret = kFrameInUse;
    } else {
        state->avatarbox = request.ID;
    }
    send(s, packetId(PktType::S2C_ChangeAvatarBox), reply);
}

void MainCityFeature::lookPlayer(Session& s, const std::string& guid, bool robot) {
    pkt::SC_LookPlayer reply{};
    reply.robot = robot;
    const Character* found = nullptr;
    for (const Account& account : accounts().all()) {
        for (const Character& role : account.roles) {
            found = role.guid == guid ? &role : found;
        }
    }
    reply.name = found != nullptr ? found->name : guid;
    reply.job = static_cast<std::uint8_t>(found != nullptr ? found->job : 1);
    const auto partnerOf = [](const pkt::InventoryPartner& hero) {
        pkt::OnePartner partner{};
        partner.defineid = static_cast<std::int32_t>(hero.defineid);
        partner.tplevel = hero.tplevel;
        return partner;
    };
    if (found != nullptr) {
        for (const pkt::InventoryPartner& hero : heroesOf(*found)) {
            reply.partnerlist.push_back(partnerOf(hero));
        }
    } else {
        reply.partnerlist.push_back(partnerOf(characterTemplate().mainHero));
        for (const pkt::InventoryPartner& hero : characterTemplate().partners) {
            reply.partnerlist.push_back(partnerOf(hero));
        }
    }
    send(s, packetId(PktType::SC_LookPlayer), reply);
}

}  // namespace
}  // namespace devserver

HG_DEVSERVER_FEATURE(MainCity, devserver::MainCityFeature);
