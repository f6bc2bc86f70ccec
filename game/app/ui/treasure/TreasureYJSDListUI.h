#pragma once

#include "app/public/TreasurePacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/treasure/TreasureEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>

// The one-key snatch's log (`UI_TreasureYJSDList`): asks for the first missing fragment of the target, one
// snatch after another and never faster than one every kStepSeconds, and logs every snatch until all are
// held, the energy runs out, the player stops or the run fails.
class TreasureYJSDListUI : public GameUI {
  public:
    static constexpr const char* kLayout = "treasure_yjdbSaoDaoList";
    static constexpr double kStepSeconds = 0.5;
    static constexpr std::int64_t kEnergyPerSnatch = 2;
    static constexpr std::int64_t kTextNumber = 110230;
    static constexpr std::int64_t kTextCardCount = 110229;
    static constexpr std::int64_t kTextMaxLevel = 110241;

    struct Args {
        bool autouse = false;
        // The target treasure.
        std::int64_t defineid = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Lines logged so far (snatch, item-used, failure and success lines), and whether the run ended.
    std::size_t lineCount() const;
    int snatchCount() const { return logItemCount_; }
    bool ended() const { return ended_; }
    // Stop: the run ends after the next reply has been logged.
    void stop() { stopSaoDang_ = true; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> log;
        WidgetRef<engine::ui::Text> itemCount;
        WidgetRef<engine::ui::Widget> stop;
        WidgetRef<engine::ui::Widget> complete;
    };

    void build() override;
    void onCapture(const evt::UPDATE_YJDB_CAPTURESUCCESS& step);
    void requestStep();
    void join();
    void logStep();
    void end(bool failed);
    void addLine(const engine::Node::Ptr& line);
    void addSnatchLine(const pkt::SC_FabaoMulctOnekeyRet& reply, int qdRet);
    void addSuccessLine(const pkt::SC_FabaoMulctOnekeyRet& reply);
    void showItemCount(std::int64_t count);

    Args args_;
    std::optional<Widgets> w_;
    engine::Node::Ptr snatchTemplate_;
    engine::Node::Ptr itemUsedTemplate_;
    engine::Node::Ptr failedTemplate_;
    engine::Node::Ptr successTemplate_;
    std::optional<pkt::SC_FabaoMulctOnekeyRet> data_;
    int qdRet_ = 0;
    bool flag_ = false;
    // A request is out and not yet logged: a second show sends no other.
    bool waiting_ = false;
    bool stopSaoDang_ = false;
    bool ended_ = false;
    int logItemCount_ = 0;
};

HG_WINDOW_ARGS(UI_TreasureYJSDList, TreasureYJSDListUI::Args);
