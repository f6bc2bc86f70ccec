#pragma once

// The level gift page (`LevelPackage`, "等级礼包") of the activity centre: the open packs in a strip, the
// selected pack's rewards (free and after a recharge) on tab 1 and its discounted offers on tab 2. A pack
// that vanished from the list draws nothing.

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <vector>

enum class LevelChargeState { Claim = 1, View = 2, Recharge = 3 };

class LevelPackage : public engine::ui::Layout {
  public:
    static constexpr const char* kLayout = "levelpackage_MainLayer";

    void build();
    void setInfoList();
    void selectEvent(int position);
    void showTab(int tab);
    void updateInfo();
    void updateOffers(bool sort);
    void chargeTap();
    void buy(int offer);
    void afterPurchase();
    void updateTime(std::int64_t seconds);

    int tab() const { return tab_; }
    LevelChargeState chargeState() const { return chargeState_; }
    const std::vector<int>& offers() const { return offers_; }
    engine::ui::ScrollView* strip() const { return widgets_ ? widgets_->strip.get() : nullptr; }
    engine::ui::Button* normalButton() const { return widgets_ ? widgets_->normal.get() : nullptr; }
    engine::ui::Button* chargeButton() const { return widgets_ ? widgets_->charge.get() : nullptr; }
    engine::ui::ImageView* chargeLabel() const { return widgets_ ? widgets_->chargeLabel.get() : nullptr; }
    engine::ui::Text* timeLabel() const { return widgets_ ? widgets_->time.get() : nullptr; }
    engine::ui::TableView* offerTable() const { return table_.get(); }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ScrollView> strip;
        WidgetRef<engine::Node> page1;
        WidgetRef<engine::Node> page2;
        WidgetRef<engine::ui::Widget> box1;
        WidgetRef<engine::ui::Widget> box2;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::ScrollView> normalList;
        WidgetRef<engine::ui::ScrollView> chargeList;
        WidgetRef<engine::ui::Button> normal;
        WidgetRef<engine::Node> normalGot;
        WidgetRef<engine::ui::Button> charge;
        WidgetRef<engine::ui::ImageView> chargeLabel;
        WidgetRef<engine::Node> chargeGot;
        WidgetRef<engine::ui::Text> time;
    };
    struct OfferRow {
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::ImageView> discount;
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::Node> soldout;
        WidgetRef<engine::ui::Text> remain;
        WidgetRef<engine::ui::ScrollView> strip;
        // The strip's inner size in the template, which each fill starts from.
        engine::Size stripInner;
    };
    static OfferRow bindOffer(WidgetBinder& parts);
    void fillOffer(OfferRow& row, std::size_t index);

    int tab_ = 1;
    LevelChargeState chargeState_ = LevelChargeState::Recharge;
    int jumpTo_ = 1;
    std::vector<int> offers_;
    int lastOffer_ = 0;
    engine::Node::Ptr packModel_;
    // The selection mark of each pack in the strip, in pack order, bound as the pack is made.
    std::vector<WidgetRef<engine::Node>> packMarks_;
    engine::Node::Ptr offerModel_;
    std::optional<Widgets> widgets_;
    std::shared_ptr<CellTable<OfferRow>> cells_;
    engine::ui::TableView::Ptr table_;
};

namespace LevelPackagePage {
LevelPackage* instance();
}  // namespace LevelPackagePage
