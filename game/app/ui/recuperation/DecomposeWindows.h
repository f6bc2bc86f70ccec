#pragma once

// The six decompose tabs of the recycling window (no arguments): five slots filled through the picker (the
// soul-tool window through its own chooser) or the automatic fill, a decompose button that asks the server
// for a preview, and a completion that flies the pictures into the collection point and empties the slots.
// One design, `RecycleDecomposeUI`; each member gives its kind, layout, texts and fill rule.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/recuperation/Recuperation.h"
#include "app/ui/recuperation/RecycleData.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A floating tip: a text id shown with `showTips`, or a text shown with `showErroTips`.
struct RecycleTip {
    std::int64_t textId = 0;
    std::string text;
    void show() const;
};

class RecycleDecomposeUI : public GameUI {
  public:
    static constexpr std::size_t kSlots = 5;

    struct Config {
        int kind = 0;
        const char* layout = "";
        // The id this window reports to the guide after its presses; none reports nothing.
        std::optional<WindowId> guideId;
        // The currency its decompose pays out, shown with the player's amount; none hides the line.
        std::optional<std::int64_t> currency;
        RecycleTip description;
        std::optional<std::int64_t> helpRow;
        RecycleTip autoNoCandidate;
        RecycleTip autoNonePasses;
        RecycleTip addNoCandidate;
        RecycleTip decomposeEmpty;
        std::vector<std::string> effects;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void autoFill();
    void pressAdd();
    void cancelSlot(std::size_t index);
    void decompose();

    const RecycleSelection& chooselist() const { return chooselist_; }
    const RecycleSelection& storedCandidates() const { return candidates_; }
    engine::ui::Button* getAddBtn(int slot) const;
    engine::ui::Button* getAutoBtn() const { return widgets_->autoBtn; }
    engine::ui::Button* getBtn() const { return widgets_->decomposeBtn; }
    engine::Node* picture(std::size_t slot) const { return widgets_->slots[slot].picture; }

  protected:
    virtual Config config() const = 0;
    // Whether the automatic fill takes this entry (the walk stops at five).
    virtual bool fillRule(const RecycleEntry& entry) const = 0;
    // The hero window's guide rule replaces the walk; nothing by default.
    virtual std::optional<RecycleSelection> guidedFill(const RecycleSelection&) const { return std::nullopt; }
    virtual RecycleSelection takeCandidates() const { return RecycleData::candidates(config_.kind); }
    virtual void openPicker();
    // Binds what a member's layout adds (shop buttons, kind buttons, success node).
    virtual void bindExtras(WidgetBinder&) {}
    virtual void afterBuild() {}
    virtual void onCompleted() {}
    void reportGuide() const;
    void setChoice(RecycleSelection choice);
    void drawSlots();
    void drawCurrency();

    Config config_;
    RecycleSelection candidates_;
    RecycleSelection chooselist_;

  private:
    struct Slot {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Button> add;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::ui::Button> cancel;
        WidgetRef<engine::Node> stand;
        WidgetRef<engine::Node> standLight;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::Node> circle;
    };
    // What every member's layout has; a member keeps the handles of its own additions.
    struct Widgets {
        WidgetRef<engine::Node> collect;
        WidgetRef<engine::ui::Text> currencyCount;
        WidgetRef<engine::ui::Button> autoBtn;
        WidgetRef<engine::ui::Button> decomposeBtn;
        // kSlots of them.
        std::vector<Slot> slots{};
    };

    void build() override;
    void teardown() override;
    void onList(const evt::HUISHOU_UPDATE_CHECKBOXLIST& list);
    void onComplete(const evt::HUISHOU_FJ_OPERATOR_COMPLETE& done);
    void fly(std::size_t slot);

    std::optional<Widgets> widgets_;
};

class WJRecoverUI : public RecycleDecomposeUI {
  public:
    engine::ui::Button* getShopBtn() const { return widgets_->shop; }

  protected:
    Config config() const override;
    bool fillRule(const RecycleEntry& entry) const override;
    std::optional<RecycleSelection> guidedFill(const RecycleSelection& candidates) const override;
    void bindExtras(WidgetBinder& binder) override;
    void onCompleted() override;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Button> shop;
        WidgetRef<engine::Node> success;
    };
    std::optional<Widgets> widgets_;
};

class ZBRecoverUI : public RecycleDecomposeUI {
  protected:
    Config config() const override;
    bool fillRule(const RecycleEntry& entry) const override;
    void bindExtras(WidgetBinder& binder) override;
};

class AQRecoverUI : public RecycleDecomposeUI {
  protected:
    Config config() const override;
    bool fillRule(const RecycleEntry& entry) const override;
    void bindExtras(WidgetBinder& binder) override;
};

class WingRecoverUI : public RecycleDecomposeUI {
  protected:
    Config config() const override;
    bool fillRule(const RecycleEntry& entry) const override;
    void afterBuild() override { drawSlots(); }
};

class HBRecoverUI : public RecycleDecomposeUI {
  protected:
    Config config() const override;
    bool fillRule(const RecycleEntry&) const override { return true; }
    void afterBuild() override { drawSlots(); }
};

class HQRecoverUI : public RecycleDecomposeUI {
  public:
    static constexpr std::array<const char*, 3> kSlotKinds{"hqz", "hqy", "hql"};
    // Selects slot kind 1 to 3 (also the one selected): the choice empties and the candidates are retaken.
    void selectKind(int kind);
    int slotKind() const { return slotKind_; }

  protected:
    Config config() const override;
    bool fillRule(const RecycleEntry&) const override { return true; }
    RecycleSelection takeCandidates() const override;
    void openPicker() override;
    void bindExtras(WidgetBinder& binder) override;
    void afterBuild() override { selectKind(1); }

  private:
    struct Widgets {
        // Kinds 1 to 3.
        std::vector<WidgetRef<engine::Node>> checks{};
    };
    int slotKind_ = 1;
    std::optional<Widgets> widgets_;
};
