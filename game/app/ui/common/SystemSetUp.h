#pragma once

// The settings window: one row per setting with its switch or action button, the player's id and the
// chosen server's name. Switches save at once and apply at once. Two boxes of the same folder: the
// customer-service information box and the share-text box.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <map>
#include <optional>
#include <vector>

class SystemSetUp : public GameUI {
  public:
    static constexpr const char* kLayout = "common_SettingLayer.csb";

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override {}

    void updateData();
    // The rows' touch handler: acts on "ended" only.
    void onClick(engine::ui::Widget* button, const std::string& eventName);
    void funShowShare();

    engine::ui::ListView* getList() const { return widgets_->list; }

  private:
    struct Row {
        WidgetRef<engine::ui::Widget> button;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> tip;
        WidgetRef<engine::ui::ImageView> image;
        WidgetRef<engine::ui::Widget> sub;
        WidgetRef<engine::ui::ImageView> subImage;
    };
    struct Widgets {
        WidgetRef<engine::Node> back;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Text> userId;
        WidgetRef<engine::ui::Text> server;
        // One per setting row, in id order; empty where the list made no item.
        std::vector<std::optional<Row>> rows{};
        // The image each switch row's button updates.
        std::map<const engine::ui::Widget*, WidgetRef<engine::ui::ImageView>> rowImages{};
    };

    void build() override;
    void closeWindow();

    std::optional<Widgets> widgets_;
};

class SettingKeFuUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_SettingKeFu.csb";

    void onShow(const UIArgs& args) override;
    // The text id the box shows on this build and channel.
    static std::int64_t textId();

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };

    void build() override;

    std::optional<Widgets> widgets_;
};

class SettingShareDetailUi : public GameUI {
  public:
    static constexpr const char* kLayout = "common_SettingShareDetailLayer.csb";

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> text;
    };

    void build() override;

    std::optional<Widgets> widgets_;
};
