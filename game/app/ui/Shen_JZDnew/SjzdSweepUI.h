/*
 * Declares three tower windows with a common shape: opening values arrive as `UIArgs` in `init`
 * and `onShow`, `build` is private, and references to nodes are held in an optional `Widgets`. The
 * set-up window hands its choice, a flag and a box count, to a callback, and the sweep window
 * takes a pair of the same types in its own `Args`. The sweep window has a handler for each of
 * three event types, keeps the latest packets as optionals and has a callback of its own. The
 * macros at the end tie the window ids to these argument types.
 */
#pragma once

#include "app/public/LayerTowerPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/Shen_JZDnew/SjzdEvents.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The difficulty choice `SjzdSelectDefficulty` (`UI_SJZDNEW_SELECTDEFFICULTYUI`): fights the current stage at
// one of three difficulties.
class SjzdSelectDefficulty : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_SelectDifficulty.csb";
    struct Args {
        std::uint8_t layer = 1;
        std::int64_t stageId = 0;  // the stage's `sjzdmonster` row
        std::int64_t stage = 1;    // the stage number shown
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void challenge(int difficulty);

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    void build() override;
    Args args_;
    // Empty until assigned, so the window object can exist before its node references do.
    std::optional<Widgets> widgets_;
};

// The three-star sweep's set-up `SjzdSaoDangSetUp` (`UI_SJZDNEW_SAODANGSETUP`): whether and how many boxes
// are bought at each box stage, priced in coupons for the box stages from the current stage to the target.
class SjzdSaoDangSetUp : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_SaoDang_Setup.csb";
    // Chinese text saying that not even one round of boxes can be opened.
    static constexpr const char* kNoBoxStage = "一轮宝箱都不能开";
    using Callback = std::function<void(bool autoOpen, std::int64_t boxes)>;
    struct Args {
        std::int64_t target = 0;
        // Empty by default. Calling an empty `std::function` throws, so test it before the call.
        Callback callback{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void setTicked(bool ticked);
    void change(int delta);
    void ok();
    void calculate();

    std::int64_t SaodangLevel = 0;
    std::int64_t num = 0;
    std::int64_t perNum = 0;
    std::int64_t totalMoney = 0;
    // Read-only from outside, unlike the public numbers above, which any holder of the window can
    // overwrite.
    bool ticked() const { return ticked_; }
    // Dereferences `widgets_` without a test, so it may be called only while that optional holds a
    // value.
    engine::ui::Text* priceLabel() const { return widgets_->price; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::CheckBox> tick;
        WidgetRef<engine::ui::Widget> minus;
        WidgetRef<engine::ui::Widget> plus;
    };
    void build() override;

    Callback callback;
    bool ticked_ = false;
    std::optional<Widgets> widgets_;
};

// The sweep `SjzdShaodangUI` (`UI_SJZDNEW_SHAODANGUI`): the server sweeps one stage after another; each
// stage, each box stage's boxes and automatic bonuses are listed.
class SjzdShaodangUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Shen_ShaoDang_Layer.csb";
    static constexpr double kNextStageDelay = 0.4;
    using Callback =
        std::function<void(std::int64_t stage, const std::optional<pkt::SC_Sjzd_ChooseProp>& reply)>;
    struct Args {
        std::uint8_t layer = 0;
        // This flag and the count below match the parameters of the set-up window's callback in
        // type and order, so its answer can be passed on without conversion.
        bool autoOpen = false;
        std::int64_t boxes = 0;
        Callback callback{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void closeSweep();

    std::int64_t lvMaxLevel = 0;
    std::int64_t autoOpenBoxNum = 0;
    // An empty value is a normal state here: `stage()` then answers 0.
    std::optional<pkt::SC_Sjzd_BattleEnd> packett;
    std::optional<pkt::SC_Sjzd_ChooseProp> shuxing;
    bool over() const { return over_; }
    // Needs a filled `widgets_`, as it reads through the optional directly.
    engine::ui::ListView* list() const { return widgets_->list; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Widget> stageRow;
        WidgetRef<engine::ui::Widget> attrRow;
        WidgetRef<engine::ui::Widget> boxRow;
        WidgetRef<engine::ui::Widget> cell;
    };
    void build() override;
    void teardown() override;
    void refUI(const evt::SJZD_SXSDMSG& result);
    void autoGetBoxs(const evt::SJZD_AUTO_BOXINFONMATION& boxes);
    void autoBuffers(const evt::SJZD_AUTO_REFBUFFER& reply);
    void nextStep();
    void addBoxRow();
    void addRow(engine::Node::Ptr row);
    // Derived from the stored packet on each call, so there is no second stage counter to keep in
    // step with it.
    std::int64_t stage() const { return packett ? packett->curlevel : 0; }

    Callback callbackd;
    bool over_ = false;
    std::optional<Widgets> widgets_;
};

// These stand after the classes because a nested `Args` can be named only once its class is
// defined.
HG_WINDOW_ARGS(UI_SJZDNEW_SAODANGSETUP, SjzdSaoDangSetUp::Args);
HG_WINDOW_ARGS(UI_SJZDNEW_SELECTDEFFICULTYUI, SjzdSelectDefficulty::Args);
HG_WINDOW_ARGS(UI_SJZDNEW_SHAODANGUI, SjzdShaodangUI::Args);
