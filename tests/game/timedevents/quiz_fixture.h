#pragma once

// The timed events' client with the quiz's messages loaded, a clock the test moves, and records of the
// quiz's phase label, top-button texts and end notices.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/global/EVT.h"
#include "app/public/QuizPacket.h"
#include "app/ui/answer/AnswerDataPool.h"
#include "app/ui/answer/AnswerEvents.h"
#include "app/ui/answer/AnswerMsg.h"
#include "app/ui/chat/ChatMsg.h"

#include "engine/base/Clock.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace timedevents {

class QuizTest : public TimedEventsTest {
  protected:
    using Phase = std::pair<std::int64_t, std::int64_t>;

    void SetUp() override {
        TimedEventsTest::SetUp();
        client_->step();
        EventManager::registEvent(EventHandler([this](const evt::ANSWER_ANSWER_COUNTDOWN& e) {
                                      phases_.push_back({e.seconds, e.textId});
                                  }),
                                  this);
        EventManager::registEvent(EventHandler([this](const evt::ANSWER_ANSWER_END&) { ++ends_; }), this);
        EventManager::registEvent(EVT::UPDATE_MAIN_TOPBTNCD, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == AnswerDataPool::kTopButton) {
                                          buttonTexts_.push_back(args.get<std::string>(2));
                                      }
                                  }),
                                  this);
    }
    void TearDown() override {
        for (EvtId id : {EVT::ANSWER_ANSWER_COUNTDOWN, EVT::ANSWER_ANSWER_END, EVT::UPDATE_MAIN_TOPBTNCD}) {
            EventManager::removeObjectAllFunc(id, this);
        }
        TimedEventsTest::TearDown();
    }
    // The clock moves on and the pool takes one step, as after a tick or a return from the background.
    void later(std::int64_t seconds) {
        now_ += seconds;
        engine::Clock::setFixed(static_cast<double>(now_));
        AnswerDataPool::get().updateTime();
    }
    static pkt::SC_BeginAnswerPos question(std::uint32_t problemNo, std::uint32_t curpos, std::uint32_t total,
                                           std::uint32_t answertime = 10, std::uint32_t resttime = 5) {
        return {answertime, resttime, problemNo, curpos, total};
    }
    // The quiz running: no start countdown, half an hour to go.
    void quizOpen(std::uint8_t bkf = 0) {
        push(PktType::SC_BeginCountDown, pkt::SC_BeginCountDown{0, 1800, 0, bkf});
    }
    static pkt::RankData entry(const std::string& id, const std::string& name, std::uint32_t score) {
        pkt::RankData rank{};
        rank.playerid = id;
        rank.playername = name;
        rank.score = score;
        rank.color = 2;
        return rank;
    }

    std::int64_t now_ = rechargetest::kNow;
    std::vector<Phase> phases_;
    std::vector<std::string> buttonTexts_;
    int ends_ = 0;
};

}  // namespace timedevents
