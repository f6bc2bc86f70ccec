#pragma once

// The quiz's state (`AnswerDataPool`): the start and end countdowns with top button 23, the ready, answer
// and rest countdowns of the player's quiz, the current question and the answer given, the score, the open
// data and the ranking. Kept for the run; every countdown is corrected by the server time that passed since
// its last step, so a return from the background subtracts the whole absence.

#include "app/public/QuizPacket.h"
#include "app/ui/answer/AnswerEvents.h"
#include "app/ui/answer/AnswerTables.h"

#include <cstdint>
#include <optional>
#include <vector>

class AnswerDataPool {
  public:
    static constexpr int kTopButton = 23;
    static constexpr double kTimerLife = 43200;
    static constexpr std::int64_t kReadyText = 154011;
    static constexpr std::int64_t kAnswerText = 154012;
    static constexpr std::int64_t kRestText = 154013;
    static constexpr std::int64_t kOverText = 154014;
    static constexpr const char* kNotOpen = "答题还未开启";

    static AnswerDataPool& get();
    // Top button 23.
    static void openAnswerModule() { get().openModule(); }

    void openModule();
    void setOpenInfo(const pkt::SC_OpenAnswerUIRet& record);
    const pkt::SC_OpenAnswerUIRet& getBaseData() const { return baseData_; }
    void setCountDown(const pkt::SC_BeginCountDown& record);
    void startTimer();
    void showAnswer() const;
    void updateTime();
    void setReadyTime(std::int64_t seconds);
    std::int64_t getReadyTime() const { return readyCd_; }
    void setAnswerInfo(const pkt::SC_BeginAnswerPos& record);
    void setAnswerRetInfo(const pkt::SC_ChooseAnswerRet& reply);
    void openRankUI();
    void setRankInfo(const pkt::SC_OpenAnswerRankRet& reply);
    // The rewards of the first row whose range holds the rank (the cross-server table when the quiz is);
    // nothing when no row holds it.
    std::optional<std::vector<QuweiReward>> getRankRewardData(std::int64_t rank) const;
    const QuweiDatiRow* getAnswerCurDescData(std::int64_t problemNo) const;

    // Unset until the first countdown record.
    std::optional<int> getIsAnswer() const { return isAnswerOk_; }
    bool getIsBkf() const { return bkf_; }
    const std::optional<AnswerQuestion>& getCurData() const { return curData_; }
    std::int64_t getCostTime() const { return costTime_; }
    std::int64_t getAnswerPos() const { return answerPos_; }
    bool getStartWaiting() const { return startWaiting_; }
    void setStartWaiting(bool on) { startWaiting_ = on; }
    bool getAnswered() const { return answered_; }
    void setAnswered(bool on) { answered_ = on; }
    int getAnswerId() const { return answerId_; }
    void setAnswerId(int option) { answerId_ = option; }
    bool getAnswerRight() const { return answerRight_; }
    void setAnswerRight(bool right) { answerRight_ = right; }
    std::int64_t getMyScore() const { return myScore_; }
    void setMyScore(std::int64_t score) { myScore_ = score; }
    const std::optional<std::vector<pkt::RankData>>& getRankData() const { return rankList_; }

    std::int64_t startCd() const { return startCd_; }
    std::int64_t endCd() const { return endCd_; }
    std::int64_t answerCd() const { return answerCd_; }
    std::int64_t restCd() const { return restCd_; }
    std::int64_t questionsLeft() const { return remainNum_; }
    bool timerRunning() const;

    void reset();

  private:
    AnswerDataPool() = default;
    void stepTopButton(std::int64_t elapsed);
    void stepPhases(std::int64_t now, std::int64_t elapsed);
    void stopTimer();

    std::int64_t startCd_ = 0;
    std::int64_t endCd_ = 0;
    std::optional<int> isAnswerOk_;
    bool bkf_ = false;
    std::int64_t lastTick_ = 0;
    std::int64_t readyCd_ = 0;
    std::int64_t readyTick_ = 0;
    std::optional<AnswerQuestion> curData_;
    std::int64_t answerCd_ = 0;
    std::int64_t restCd_ = 0;
    std::int64_t remainNum_ = 0;
    std::int64_t costTime_ = 0;
    std::int64_t answerPos_ = 0;
    bool startWaiting_ = false;
    bool answered_ = false;
    int answerId_ = 0;
    bool answerRight_ = false;
    std::int64_t myScore_ = 0;
    pkt::SC_OpenAnswerUIRet baseData_{};
    std::optional<std::vector<pkt::RankData>> rankList_;
    int timer_ = 0;
};
