// The devserver's titles and badges: the title data at every entry to the main scene, wear, take off and
// activate (1, 2, 5), the badge list and badge operations (2 gain, 3 wear, 4 take off), and the test pushes.

#include "devserver/DevServerTitles.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"

#include "app/public/DesignationPacket.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Clock.h"

#include <algorithm>

namespace devserver {
namespace {

// Title and badge records live in the server's feature state under the role guid, and both the
// request handlers and the test pushes work on them through the same helpers. A path looks the
// record up, lets operate or badgeOperate change it, and then copies it into the message, so the
// change has to come before the copy. Use periods are absolute end times in seconds, compared with
// titlesNow. No timer ends a worn title: that happens when the title data is next built.
constexpr double kDay = 86400;

// The days are the length of one activation, and the item is what the wallet must hold for
// operation 5.
struct SampleTitle {
    std::uint32_t id;
    std::uint32_t days;
    std::uint32_t item;
};
constexpr SampleTitle kTitles[] = {{1001, 7, 42057}, {1002, 999, 42058}, {7001, 30, 42056}};
constexpr std::uint32_t kBadges[] = {1, 2, 3};

// The pointer leads into the static table, so it stays valid for as long as a caller keeps it.
// Null marks a title that is not served.
const SampleTitle* sample(std::uint32_t titleId) {
    const auto* found = std::find_if(std::begin(kTitles), std::end(kTitles),
                                     [titleId](const SampleTitle& t) { return t.id == titleId; });
    return found == std::end(kTitles) ? nullptr : found;
}

double titlesNow() {
    // Going through an integer drops the fraction: 1000.9 becomes 1000, so the end times built
    // from it are whole seconds.
    return static_cast<double>(static_cast<std::int64_t>(engine::Clock::nowSeconds()));
}

pkt::TitleStateData& recordOf(TitleRole& role, std::uint32_t titleId) {
    // The lookup inserts a record for an id it has not met, and the id is written each time so
    // that a new record carries it too. References into a std::map survive later insertions.
    pkt::TitleStateData& record = role.titles[titleId];
    record.TitleID = titleId;
    return record;
}

pkt::S2C_GetTitleData titleData(TitleRole& role, bool autoSend) {
    pkt::S2C_GetTitleData msg{};
    msg.AutoSend = autoSend;
    // Each title of the table gets an entry, in table order, even for a role that never activated
    // one.
    for (const SampleTitle& title : kTitles) {
        msg.List.push_back(recordOf(role, title.id));
    }
    // A worn title whose period ran out is worn no more.
    if (role.worn != 0 && recordOf(role, role.worn).UseEndTime <= titlesNow()) {
        // The end second itself counts as over: with an end of 605800 the title is dropped at
        // 605800. This has to precede filling UsedTitleID, or the client would be told of a title
        // no longer worn.
        role.worn = 0;
    }
    msg.UsedTitleID = role.worn;
    return msg;
}

// Whether the operation is done; the role's records change only then.
bool operate(TitleRole& role, const RoleState* wallet, std::uint32_t operation, std::uint32_t titleId) {
    const SampleTitle* title = sample(titleId);
    if (title == nullptr) {
        return false;
    }
    // This follows the null check, so an unknown id leaves no entry in the map.
    pkt::TitleStateData& record = recordOf(role, titleId);
    switch (operation) {
        case 1:
            // Only a title with a running period can be worn. Wearing replaces the title worn
            // before, as there is a single worn id.
            if (record.UseEndTime <= titlesNow()) {
                return false;
            }
            role.worn = titleId;
            return true;
        case 2:
            // Taking off must name the title that is worn; any other id is refused and leaves the
            // worn one alone.
            if (role.worn != titleId) {
                return false;
            }
            role.worn = 0;
            return true;
        case 5: {
            // The null and contains tests come first because at() throws for a missing item.
            const bool held =
                wallet != nullptr && wallet->items.contains(title->item) && wallet->items.at(title->item) > 0;
            // A period still running refuses a second activation, so periods are not added
            // together.
            if (!held || record.UseEndTime > titlesNow()) {
                return false;
            }
            // Title 1001 activated at second 1000 ends at 1000 + 7 * 86400 = 605800. The 999 days
            // of title 1002 go through the same sum.
            record.UseEndTime = titlesNow() + title->days * kDay;
            record.LifeEndTime = record.UseEndTime;
            return true;
        }
        default:
            return false;
    }
}

bool badgeOperate(TitleRole& role, std::uint32_t operation, std::uint32_t badgeId) {
    const bool known = std::find(std::begin(kBadges), std::end(kBadges), badgeId) != std::end(kBadges);
    // The iterator serves only for the ownership tests below; push_back may invalidate it, so it
    // must not be used after a gain.
    auto owned = std::find_if(role.badges.begin(), role.badges.end(),
                              [badgeId](const pkt::OneBadge& b) { return b.badgeid == badgeId; });
    switch (operation) {
        case 2:
            // Refusing an owned badge keeps each id in the list once. A new badge starts
            // unequipped.
            if (!known || owned != role.badges.end()) {
                return false;
            }
            role.badges.push_back(pkt::OneBadge{badgeId, 0});
            return true;
        case 3:
            if (owned == role.badges.end()) {
                return false;
            }
            // One pass equips the named badge and clears the others, so one badge at most is worn:
            // with 1 worn and 2 requested, 1 becomes 0 and 2 becomes 1.
            for (pkt::OneBadge& badge : role.badges) {
                badge.bEquip = badge.badgeid == badgeId ? 1 : 0;
            }
            return true;
        case 4:
            // The badge id plays no part here: every badge is taken off, and an empty list
            // succeeds as well.
            for (pkt::OneBadge& badge : role.badges) {
                badge.bEquip = 0;
            }
            return true;
        default:
            return false;
    }
}

// A non-null result promises that the role is set too, so callers test the session alone before
// they use role->guid.
Session* gameSession(DevServer& server, Character*& role) {
    Session* session = server.latestSession(Side::Game);
    role = session != nullptr ? server.roleOf(*session) : nullptr;
    return role != nullptr ? session : nullptr;
}

bool pushOperation(DevServer& server, std::uint32_t operation, std::uint32_t titleId) {
    Character* role = nullptr;
    Session* session = gameSession(server, role);
    if (session == nullptr || sample(titleId) == nullptr) {
        return false;
    }
    TitleRole& record = titles::roleOf(server, role->guid);
    // Operation 4 wipes the record before the message copies it, so the client receives zero end
    // times. Operation 3 starts no period and sends the record as it stands.
    if (operation == 4) {
        record.titles[titleId] = pkt::TitleStateData{titleId, 0, 0};
        if (record.worn == titleId) {
            record.worn = 0;
        }
    }
    pkt::S2C_TitleOperate msg{};
    msg.Sucess = true;
    msg.OperateType = operation;
    msg.TitleID = titleId;
    msg.TitleData = recordOf(record, titleId);
    return server.send(*session, packetId(PktType::S2C_TitleOperate), msg);
}

}  // namespace

namespace titles {

TitlesServerState& state(DevServer& server) {
    return server.featureState<TitlesServerState>();
}

TitleRole& roleOf(DevServer& server, const std::string& guid) {
    // Brackets insert an empty record for a guid met for the first time, so a lookup cannot fail.
    return state(server).roles[guid];
}

std::optional<std::uint32_t> daysOf(std::uint32_t titleId) {
    const SampleTitle* title = sample(titleId);
    return title == nullptr ? std::nullopt : std::optional<std::uint32_t>(title->days);
}

bool pushTitleData(DevServer& server) {
    Character* role = nullptr;
    Session* session = gameSession(server, role);
    // The && keeps role->guid from being read when there is no session, since role may be null
    // then.
    return session != nullptr && server.send(*session, packetId(PktType::S2C_GetTitleData),
                                             titleData(roleOf(server, role->guid), true));
}

bool pushGained(DevServer& server, std::uint32_t titleId) {
    return pushOperation(server, 3, titleId);
}

bool pushGone(DevServer& server, std::uint32_t titleId) {
    return pushOperation(server, 4, titleId);
}

bool pushExclusive(DevServer& server, const std::vector<pkt::ExclusiveTitle>& list) {
    // The list belongs to no role's record, so it is sent as given and nothing is stored.
    return server.push(packetId(PktType::S2C_ExclusiveTitleList), pkt::S2C_ExclusiveTitleList{list});
}

bool pushBadges(DevServer& server) {
    Character* role = nullptr;
    Session* session = gameSession(server, role);
    return session != nullptr && server.send(*session, packetId(PktType::S2C_BadgeListData),
                                             pkt::S2C_BadgeListData{roleOf(server, role->guid).badges});
}

}  // namespace titles

namespace {

class TitlesFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void TitlesFeature::add() {
    // The server sends the title data and the badges on its own when the player enters the main scene.
    pushAtEnterMain([this](Session& s, const Character& role) {
        // The name roleOf with a session finds the character, while titles::roleOf with a guid
        // finds its title record.
        TitleRole& record = titles::roleOf(*this, role.guid);
        send(s, packetId(PktType::S2C_GetTitleData), titleData(record, true));
        send(s, packetId(PktType::S2C_BadgeListData), pkt::S2C_BadgeListData{record.badges});
    });
    builtIn<pkt::C2S_GetTitleData>(
        packetId(PktType::C2S_GetTitleData), [this](Session& s, const pkt::C2S_GetTitleData&) {
            const Character* role = roleOf(s);
            if (role == nullptr) {
                // Without a role there is no record to build a list from, yet the request still
                // gets an answer.
                pushZero(s, packetId(PktType::S2C_GetTitleData));
                return;
            }
            send(s, packetId(PktType::S2C_GetTitleData), titleData(titles::roleOf(*this, role->guid), false));
        });
    builtIn<pkt::C2S_TitleOperate>(
        packetId(PktType::C2S_TitleOperate), [this](Session& s, const pkt::C2S_TitleOperate& r) {
            const Character* role = roleOf(s);
            // The request's fields are echoed first, so a refusal still tells the client which
            // operation and title it concerns.
            pkt::S2C_TitleOperate reply{};
            reply.OperateType = r.OperateType;
            reply.TitleID = r.TitleID;
            reply.TitleData.TitleID = r.TitleID;
            // A title the server does not serve is refused before it gets a record.
            if (role != nullptr && !titles::state(*this).refuseTitles && sample(r.TitleID) != nullptr) {
                TitleRole& record = titles::roleOf(*this, role->guid);
                reply.Sucess = operate(record, roleState(s), r.OperateType, r.TitleID);
                // Read after operate, so the reply shows the new end time of an activation, or the
                // unchanged record of a refused one.
                reply.TitleData = recordOf(record, r.TitleID);
            }
            send(s, packetId(PktType::S2C_TitleOperate), reply);
        });
    builtIn<pkt::C2S_BadgeListData>(packetId(PktType::C2S_BadgeListData),
                                    [this](Session& s, const pkt::C2S_BadgeListData&) {
                                        const Character* role = roleOf(s);
                                        pkt::S2C_BadgeListData reply{};
                                        // A connection without a role gets the reply with no
                                        // badges put into it.
                                        if (role != nullptr) {
                                            reply.badgelist = titles::roleOf(*this, role->guid).badges;
                                        }
                                        send(s, packetId(PktType::S2C_BadgeListData), reply);
                                    });
    builtIn<pkt::C2S_BadgeOperate>(
        packetId(PktType::C2S_BadgeOperate), [this](Session& s, const pkt::C2S_BadgeOperate& r) {
            const Character* role = roleOf(s);
            pkt::S2C_BadgeOperate reply{};
            reply.optype = r.optype;
            reply.badgeid = r.badgeid;
            // The refusal switch is tested before badgeOperate, so no badge changes while it is
            // on.
            if (role != nullptr && !titles::state(*this).refuseBadges) {
                reply.Sucess = badgeOperate(titles::roleOf(*this, role->guid), r.optype, r.badgeid);
            }
            send(s, packetId(PktType::S2C_BadgeOperate), reply);
        });
}

}  // namespace devserver

// Stands outside the namespaces, hence the qualified name; the unnamed namespace's class is still
// reachable within this source file.
HG_DEVSERVER_FEATURE(Titles, devserver::TitlesFeature);
