/*
 * Runs a quiz whose questions, rival scores and opening chat lines come from one JSON fixture,
 * with the roles' progress kept beside them in a single state. The functions in namespace quiz
 * drive it: begin announces a run and closes any open question, then pushQuestion opens one
 * position at a time. Client requests read and change the same state, and an answer counts only
 * for the position now open. Rankings are worked out anew from the scores whenever they are
 * needed.
 */
#include "devserver/DevServerQuiz.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerChat.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/PacketEnum.h"
#include "app/public/QuizPacket.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace devserver {
namespace {

// Applied by logLine only; the lines loaded from the fixture may exceed it until the next line is
// logged.
constexpr std::size_t kMostQuizLogLines = 11;

// A question's position is its index in the list plus 1 and is separate from problemNo, which is
// simply passed on to the client.
struct QuizQuestion {
    std::uint32_t problemNo = 0;
    std::uint8_t right = 0;
    std::uint32_t answertime = 0;
    std::uint32_t resttime = 0;
};

struct QuizState {
    bool loaded = false;
    nlohmann::json fixture = nlohmann::json::object();
    std::vector<QuizQuestion> questions;
    // Position of the open question, counted from 1; 0 means none is open and every answer is
    // refused.
    std::uint32_t current = 0;
    // Role guid -> score, and the (role, position) pairs already answered.
    std::map<std::string, std::uint32_t> scores;
    // The name at the latest accepted answer. The ranking works from guids alone and has no
    // session at hand to ask for a name.
    std::map<std::string, std::string> names;
    std::set<std::pair<std::string, std::uint32_t>> answered;
    std::deque<pkt::S2C_ChatRespone> log;
};
// Names the progress of the quiz; loaded, fixture and questions are left out, being filled by
// quizState from the fixture file.
HG_DEVSERVER_STATE(QuizState, "QuizState", current, scores, names, answered, log);

// All access to the state in this unit goes through here, because the first call is what loads the
// fixture.
QuizState& quizState(DevServer& server) {
    QuizState& state = server.featureState<QuizState>();
    if (state.loaded) {
        return state;
    }
    // Set before the file is read, so a missing or malformed fixture is reported once and not
    // tried again on each call. The fixture then stays an empty object, and the lookups below fall
    // back to their defaults: no questions, no chat lines.
    state.loaded = true;
    if (const auto file = readJsonFile(server.fixturesFolder() + "/quiz.json"); file && file->is_object()) {
        state.fixture = *file;
    } else {
        engine::log::error("devserver: the quiz has no fixture {}/quiz.json", server.fixturesFolder());
    }
    for (const nlohmann::json& question : state.fixture.value("questions", nlohmann::json::array())) {
        state.questions.push_back({question.value("problemNo", 0u), question.value("right", std::uint8_t{0}),
                                   question.value("answertime", 10u), question.value("resttime", 5u)});
    }
    for (const nlohmann::json& line : state.fixture.value("chat", nlohmann::json::array())) {
        pkt::S2C_ChatRespone said{};
        said.channeltype = quiz::kChannel;
        said.speaker = line.value("speaker", "");
        // The prefix marks the speaker as one from the fixture; a line without a speaker keeps an
        // empty id.
        said.speakerid = said.speaker.empty() ? "" : "fixture:" + said.speaker;
        said.chatstring = line.value("text", "");
        said.color = 2;
        state.log.push_back(said);
    }
    return state;
}

// Sends to every game session that has a role and returns true if at least one send succeeded.
// With nobody online the result is false.
template <class S>
bool pushToRoles(DevServer& server, PacketId type, const S& msg) {
    bool sent = false;
    for (Session* session : server.sessions(Side::Game)) {
        if (server.roleOf(*session) != nullptr) {
            // The send stands left of the "or" on purpose: the other way round, the first success
            // would short-circuit the rest and later sessions would get nothing.
            sent = server.send(*session, packetId(type), msg) || sent;
        }
    }
    return sent;
}

// Merges the fixture's rivals with the roles that have a score into one list, best first.
pkt::SC_OpenAnswerRankRet quizRanking(DevServer& server) {
    QuizState& state = quizState(server);
    std::vector<pkt::RankData> list;
    for (const nlohmann::json& rival : state.fixture.value("rivals", nlohmann::json::array())) {
        pkt::RankData entry{};
        entry.playerid = rival.value("playerid", "");
        entry.playername = rival.value("name", "");
        entry.score = rival.value("score", 0u);
        entry.gsname = rival.value("server", "");
        entry.color = 3;
        entry.icon = 1001;
        entry.level = 60;
        list.push_back(entry);
    }
    for (const auto& [guid, score] : state.scores) {
        pkt::RankData entry{};
        entry.playerid = guid;
        entry.playername = state.names[guid];
        entry.score = score;
        entry.color = 2;
        entry.icon = 1001;
        entry.level = 60;
        list.push_back(entry);
    }
    // Rivals were added first and the sort is stable, so on equal scores they stay ahead of the
    // roles. Ranks are then plain positions and are not shared: rivals at 30 and 20 and a role at
    // 20 get 1, 2 and 3.
    std::stable_sort(list.begin(), list.end(),
                     [](const pkt::RankData& a, const pkt::RankData& b) { return a.score > b.score; });
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].rank = static_cast<std::uint32_t>(i) + 1;
    }
    return {list};
}

class QuizFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void QuizFeature::add() {
    builtIn<pkt::CS_OpenAnswerUI>(packetId(PktType::CS_OpenAnswerUI), [this](Session& s,
                                                                             const pkt::CS_OpenAnswerUI&) {
        QuizState& state = quizState(*this);
        const Character* role = roleOf(s);
        pkt::SC_OpenAnswerUIRet open{};
        if (role != nullptr) {
            // The contains test comes first because indexing a missing guid would create a zero
            // score, and the ranking would then list a role that has only opened the window.
            open.score = state.scores.contains(role->guid) ? state.scores[role->guid] : 0;
            const pkt::SC_OpenAnswerRankRet ranking = quizRanking(*this);
            for (const pkt::RankData& entry : ranking.ranklist) {
                if (entry.playerid == role->guid) {
                    open.rank = entry.rank;
                }
            }
        }
        send(s, packetId(PktType::SC_OpenAnswerUIRet), open);
        send(
            s, packetId(PktType::SC_OpenAnswerChatLog),
            pkt::SC_OpenAnswerChatLog{std::vector<pkt::S2C_ChatRespone>(state.log.begin(), state.log.end())});
    });
    builtIn<pkt::CS_ChooseAnswer>(
        packetId(PktType::CS_ChooseAnswer), [this](Session& s, const pkt::CS_ChooseAnswer& pick) {
            QuizState& state = quizState(*this);
            const Character* role = roleOf(s);
            pkt::SC_ChooseAnswerRet reply{};
            // The role and the range are settled before the position is used as an index, and only
            // the open question passes. An answer that arrives after the next question was pushed
            // is refused.
            const bool known = role != nullptr && pick.pos >= 1 && pick.pos <= state.questions.size() &&
                               pick.pos == state.current;
            // The insert both tests and records the attempt, and it runs only for a valid answer,
            // so a refused one leaves no mark. A wrong answer uses up the role's one attempt as
            // well.
            if (!known || !state.answered.insert({role->guid, pick.pos}).second) {
                reply.errcode = 1;
                send(s, packetId(PktType::SC_ChooseAnswerRet), reply);
                return;
            }
            const QuizQuestion& question = state.questions[pick.pos - 1];
            reply.rightno = question.right;
            state.names[role->guid] = role->name;
            // Creates the score at 0 on the first answer, so even a wrong one brings the role into
            // the ranking.
            std::uint32_t& score = state.scores[role->guid];
            // Only a right answer adds points and fills the reward list; with the default of 10,
            // two right answers out of three make 20. The right option is told in both cases.
            if (pick.selectNo == question.right) {
                score += state.fixture.value("score", 10u);
                for (const nlohmann::json& reward : state.fixture.value("rewards", nlohmann::json::array())) {
                    reply.enclist.push_back(
                        {reward.value("type", 0u), reward.value("id", 0u), reward.value("count", 0u)});
                }
            }
            reply.score = score;
            send(s, packetId(PktType::SC_ChooseAnswerRet), reply);
        });
    builtIn<pkt::CS_OpenAnswerRank>(packetId(PktType::CS_OpenAnswerRank),
                                    [this](Session& s, const pkt::CS_OpenAnswerRank&) {
                                        send(s, packetId(PktType::SC_OpenAnswerRankRet), quizRanking(*this));
                                    });
}

namespace quiz {

// Starts a run: answers are refused until pushQuestion opens a position, and each position can be
// answered afresh. Scores and names are kept, so points add up over several runs.
bool begin(DevServer& server, std::uint32_t opensIn, std::uint32_t endsIn) {
    QuizState& state = quizState(server);
    state.current = 0;
    state.answered.clear();
    const pkt::SC_BeginCountDown countdown{opensIn, endsIn, 0, state.fixture.value("bkf", std::uint8_t{0})};
    bool sent = pushToRoles(server, PktType::SC_BeginCountDown, countdown);
    // Without a waiting time the start message follows the countdown at once. Its push stands left
    // of the "and", so it goes out even if the countdown reached nobody; the result is true only
    // when both reached someone.
    if (opensIn == 0) {
        sent = pushToRoles(server, PktType::SC_BeginAnswer,
                           pkt::SC_BeginAnswer{state.fixture.value("ready", 5u)}) &&
               sent;
    }
    return sent;
}

// Opening a position closes the one before it. A position outside 1 to the number of questions is
// logged and leaves the open question as it was. Pushing the same position again gives no second
// attempt, since only begin clears the answers.
bool pushQuestion(DevServer& server, std::uint32_t position) {
    QuizState& state = quizState(server);
    if (position < 1 || position > state.questions.size()) {
        engine::log::error("devserver: the quiz has no question {}", position);
        return false;
    }
    state.current = position;
    const QuizQuestion& question = state.questions[position - 1];
    return pushToRoles(server, PktType::SC_BeginAnswerPos,
                       pkt::SC_BeginAnswerPos{question.answertime, question.resttime, question.problemNo,
                                              position, static_cast<std::uint32_t>(state.questions.size())});
}

void logLine(DevServer& server, const pkt::S2C_ChatRespone& line) {
    std::deque<pkt::S2C_ChatRespone>& log = quizState(server).log;
    log.push_back(line);
    // A loop, since the fixture may have loaded more lines than the limit: with 14 loaded and one
    // added, four are dropped from the front and the newest 11 stay.
    while (log.size() > kMostQuizLogLines) {
        log.pop_front();
    }
}

// The line is logged whether or not the push reaches a client, so a role that opens the window
// later still gets it with the log. The result tells only about the push.
bool pushChat(DevServer& server, const std::string& speaker, const std::string& text) {
    // The log keeps the pushed id even where a role online speaks under its own.
    logLine(server, chat::pushedLine(kChannel, speaker, text));
    return chat::pushChat(server, kChannel, speaker, text);
}

}  // namespace quiz
}  // namespace devserver

HG_DEVSERVER_FEATURE(Quiz, devserver::QuizFeature);
