#pragma once

// The settings window: one row per setting with its switch or action button, the player's id and the
// chosen server's name. Switches save at once and apply at once. Two boxes of the same folder: the
// customer-service information box and the share-text box.

#include "app/ui/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <map>

class SystemSetUp : public GameUI {
  public:
    static constexpr const char* kLayout = "common_SettingLayer.csb";

    void init(const UIArgs& args) override;
    void build() override;
    void onShow(const UIArgs& args) override;
    void onHide() override {}

    void updateData();
    // The rows' touch handler: acts on "ended" only.
    void onClick(engine::ui::Widget* button, const std::string& eventName);
    void funShowShare();

    engine::ui::ListView* getList() const { return list_; }

  private:
    void closeWindow();

    engine::Node* back_ = nullptr;
    engine::ui::ListView* list_ = nullptr;
    engine::ui::Text* userId_ = nullptr;
    engine::ui::Text* server_ = nullptr;
    // The image each switch row's button updates.
    std::map<const engine::ui::Widget*, engine::ui::ImageView*> rowImages_;
};

class SettingKeFuUI : public GameUI {
  public:
    static constexpr const char* kLayout = "common_SettingKeFu.csb";

    void build() override;
    void onShow(const UIArgs& args) override;
    // The text id the box shows on this build and channel.
    static std::int64_t textId();

  private:
    engine::Node* panel_ = nullptr;
};

class SettingShareDetailUi : public GameUI {
  public:
    static constexpr const char* kLayout = "common_SettingShareDetailLayer.csb";

    void build() override;
    void onShow(const UIArgs& args) override;

  private:
    engine::Node* panel_ = nullptr;
    engine::ui::Text* text_ = nullptr;
};
