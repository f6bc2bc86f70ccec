#pragma once

// Page 3 of the equipment development window: star-up. One attempt costs soul coins, coupons or the piece's
// fragments; the server decides, and the page reads the reply by `issuc` alone. The automatic star-up
// repeats attempts at each reply's middle moment and stops on a completed star, an attempt not sent, a second
// tap, a tab change and another piece. A completed star flies to the pager and opens the success window.

#include "app/public/InventoryPacket.h"
#include "app/ui/bag/EquipDevPage.h"
#include "app/ui/bag/EquipStarRules.h"

#include "engine/base/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

class EquipStarPage : public EquipDevPage {
  public:
    static constexpr int kAutoFunction = 63;
    static constexpr std::int64_t kNextStarText = 110731;

    void build(EquipDevFrame& frame, WidgetBinder& binder) override;
    void redraw(const bag::EquipPtr& record) override;
    void stop() override;
    void shown() override;
    void updatePage(const bag::EquipPtr& record) override;
    void middleAni(const bag::EquipPtr& before, const bag::EquipPtr& after) override;
    std::optional<AttrTipsRollData> endAni(const bag::EquipPtr& before, const bag::EquipPtr& after) override;
    engine::FiniteTimeActionPtr getAction(const std::string& lineTag) override;
    EquipDevAttrDiff calSubAttr(const bag::EquipPtr& before, const bag::EquipPtr& after) override;

    // The page's operations, as the window's buttons call them.
    void SxInitData();
    void updateSX();
    bool SxBtn();
    void SxResult(const pkt::SC_EquipUpStarRet& reply);
    void pressAuto();
    void autoSx();
    void choosePayment(int way);
    void updateSXspNum();
    void stopXxEffMvtoUpXx();

    // What tests read.
    int chosenWay() const { return way_; }
    bool autoOn() const { return auto_.on(); }
    bool animating() const { return isAni_; }
    bool paymentShown(int way) const;
    float paymentX(int way) const;

  private:
    struct Payment {
        WidgetRef<engine::ui::Layout> panel;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::Node> tick;
        float x = 0;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> curTitle;
        WidgetRef<engine::ui::Text> cur;
        WidgetRef<engine::ui::Text> luck;
        WidgetRef<engine::ui::ImageView> chance;
        WidgetRef<engine::ui::Layout> strip;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> exp;
        WidgetRef<engine::Node> normal;
        WidgetRef<engine::ui::Text> nextStarTitle;
        WidgetRef<engine::ui::Text> nextTitle;
        WidgetRef<engine::ui::Text> next;
        WidgetRef<engine::Node> add;
        WidgetRef<engine::ui::Text> addTitle;
        WidgetRef<engine::ui::Text> addValue;
        std::array<Payment, 3> pay;
        WidgetRef<engine::Node> top;
        WidgetRef<engine::ui::Button> sx;
        WidgetRef<engine::ui::Button> autoButton;
        WidgetRef<engine::Node> critical;
        WidgetRef<engine::ui::Layout> effect;
        // Where the success star flies to.
        WidgetRef<engine::Node> pager;
    };
    // What the success window will show.
    struct SuccessShow {
        bag::EquipPtr record;
        std::string attrName;
        double before = 0;
        double after = 0;
    };

    const gamedata::EquipUpstarRow* currentRow() const;
    void drawPayments(const gamedata::EquipUpstarRow& row);
    void drawExpectedGain();
    void drawStrip(std::int64_t places, std::int64_t star);
    void setAuto(bool on);
    void flyStar();
    void sxSucShow();
    std::int64_t fragmentsHeld() const;

    EquipDevFrame* frame_ = nullptr;
    std::optional<Widgets> w_;
    EquipStarRules::AutoStarUp auto_;
    int way_ = 0;
    bool canStarUp_ = false;
    bool isAni_ = false;
    bool issuc_ = false;
    std::optional<SuccessShow> sucShow_;
    std::optional<engine::Scheduler::Handle> lockClear_;
    engine::Node::Ptr flyingStar_;
};
