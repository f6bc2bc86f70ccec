#pragma once

// The new-player guide engine. Its script is the config table `guide`: rows of a trigger and ordered steps.
// A trigger starts the first unfinished step of its row; a finger step points at one widget of one window
// through the touch filter `UI_GuideFilter`, a story step plays a story talk. The pointed-at window reports
// back with touchEnd, the step is recorded in the guide progress (a bit set the game server keeps) and the
// next step shows. The same bit set holds the one-time story flags of the dungeon and battle features.

#include "app/public/config/GuideTable.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Global switches read by the touch filter.
struct GuideConfig {
    bool isShowMask = true;
    bool isShowTouchPoint = false;

    static GuideConfig& get();
};

class GuideManager {
  public:
    // The one engine of the run (`getInstance`).
    static GuideManager& get();
    static GuideManager& getInstance() { return get(); }

    GuideManager(const GuideManager&) = delete;
    GuideManager& operator=(const GuideManager&) = delete;

    // What loading the guide module does: a fresh engine (off from the start in review mode) that hears
    // UI_CLOSE.
    void onModuleLoad();
    // Back to the state of a new engine; the review-mode switch is read again.
    void reset();
    // Another account logs in: what one player's progress decided (off, all finished) does not pass on.
    void accountChanged();

    // `SC_InitGuideData`: takes the progress and, on the first load of a login, picks the step to resume.
    void initServerInfo(const std::vector<std::uint32_t>& list);
    // The main city screen calls this on every show; only the first call of a run acts.
    void mainUIOnShow();
    // A trigger point of `GuideType`; true when a step was started.
    bool checkBeginGuide(std::int64_t type, std::int64_t param);
    // A pointed-at control of the window was pressed.
    void touchEnd(WindowId windowId);
    void pauseGuide();
    void reStartGuide();
    void stopGuide();
    // A step is on screen.
    bool isGuiding() const { return stepStart; }

    // Progress bits: non-zero when position pos is finished. Setting sends nothing.
    std::uint32_t getPosFlag(std::int64_t pos) const;
    void setPosFlag(std::int64_t pos);

    // Finishes the current step; true when that started a chained row.
    bool endGuide();
    // Starts (shows) the current step.
    void keepGuide();
    // The current step waits on something the player cannot do: logged as an error and its row passed, so
    // that the screen is not locked for good.
    void giveUpRow(const std::string& why);

    // Read-outs.
    int currentRow() const { return node; }
    int currentStepIndex() const { return subNode; }
    // The current step record; null when none.
    const gamedata::GuideStep* currentStep() const;
    bool isOff() const { return guideEnd; }
    bool isPaused() const { return isWait; }
    bool isAllFinished() const { return allFinished_; }
    bool hasStartedGame() const { return isStartGame; }
    bool hasProgress() const { return data.has_value(); }
    const std::vector<std::uint32_t>& progressWords() const;

  private:
    GuideManager() = default;

    void onUiClose(int windowId);
    // The guide rows in table order; empty (logged) when the table cannot be read.
    std::vector<gamedata::GuideRow*> rows() const;
    gamedata::GuideRow* rowAt(int rowId) const;
    bool isFinished(const gamedata::GuideStep& step) const { return getPosFlag(step.pos) != 0; }
    bool isRowFinished(const gamedata::GuideRow& row) const;
    void clearPosFlag(std::int64_t pos);
    void checkLevel();
    void turnOff();
    void setCurrent(int rowId, int stepIndex);
    void clearCurrent();
    void pickResumeStep();
    void loginCheck();
    void resume();
    bool runResumeAction(const gamedata::GuideStep& step);
    bool applySkipRules(std::int64_t type, std::int64_t param, int rowId, std::optional<std::int64_t> pos);
    bool skipRuleHolds(std::int64_t type, std::int64_t param, std::optional<std::int64_t> pos) const;
    void passGuide(int rowId);
    // Records a finished position and tells the server.
    void finishPos(std::int64_t pos);
    void showStep();
    void askSkip();
    void closeFilter();

    // The current row and step are kept by number: the rows belong to the config loader.
    int node = 0;
    int subNode = 0;
    bool isStartGame = false;
    bool stepStart = false;
    bool guideEnd = false;
    bool isWait = false;
    std::optional<WindowId> waitUIType;
    std::optional<std::vector<std::uint32_t>> data;
    bool guideTab = false;

    bool allFinished_ = false;
    std::optional<WindowId> lastReportedWindow_;
};
