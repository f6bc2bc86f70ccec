#pragma once

// Page 1 of the equipment development window: strengthening with soul coins, once or five times per request.
// The server decides how many strengthens happen and which are critical; the page checks the caps and the
// next step's price, sends the request and plays the result through the "qh" animator with the wearer's
// strengthen-master resonance.

#include "app/public/InventoryPacket.h"
#include "app/ui/bag/EquipDevPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

class EquipDevStrengthenPage : public EquipDevPage {
  public:
    void build(EquipDevFrame& frame, WidgetBinder& binder) override;
    void redraw(const bag::EquipPtr& record) override { updateQH(record); }
    void waitEnded() override;
    void updatePage(const bag::EquipPtr& record) override;
    void beganAni(const bag::EquipPtr& before, const bag::EquipPtr& after) override;
    std::optional<AttrTipsRollData> endAni(const bag::EquipPtr& before, const bag::EquipPtr& after) override;
    engine::FiniteTimeActionPtr getAction(const std::string& lineTag) override;
    EquipDevAttrDiff calSubAttr(const bag::EquipPtr& before, const bag::EquipPtr& after) override;

    void updateQH(const bag::EquipPtr& record);
    void updateQHBase(const bag::EquipPtr& record);
    void pressOnce();
    void pressFive();
    void qhSuccessEvent(const pkt::SC_EquipQianghuaRet& reply);

    bool buttonsEnabled() const;
    bool awaitingReply() const { return awaitingReply_; }
    bool critShown() const { return widgets_->crit->isVisible(); }
    // The texts given to the animator by the last success, in order.
    const std::vector<std::string>& lastLines() const { return lastLines_; }

  private:
    struct Rows {
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> attrTitle;
        WidgetRef<engine::ui::Text> attr;
    };
    struct Widgets {
        Rows current;
        Rows next;
        WidgetRef<engine::ui::Layout> nextPanel;
        WidgetRef<engine::Node> nextImage;
        WidgetRef<engine::Node> maxText;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::Button> once;
        WidgetRef<engine::ui::Button> five;
        WidgetRef<engine::ui::Layout> effect;
        WidgetRef<engine::ui::ImageView> crit;
    };

    void setButtons(bool enabled);
    void send(std::int64_t times);
    // The attribute row 2 shows: the first of the map, so that the rows and the roll agree.
    static std::string shownAttribute(const bag::EquipRecord& record);

    EquipDevFrame* frame_ = nullptr;
    std::optional<Widgets> widgets_;
    bool awaitingReply_ = false;
    std::vector<std::string> lastLines_;
};
