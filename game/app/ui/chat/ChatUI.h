#pragma once

// The chat window `ChatUI` (`UI_CHAT`): the world, guild, private and team channels in four tabs, each with
// its own list of the last lines; typing with faces, sending with a five-second cooldown, the private
// recipient, the speaker's player menu and the barrage. Made hidden with the main city and afterwards only
// shown and hidden, so that its lists collect every line.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/MsgBoxEvents.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/chat/ChatDataPool.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

class ChatUI : public GameUI {
  public:
    static constexpr const char* kLayout = "ChatPanel_MainPanel";
    static constexpr int kTabs = 4;
    static constexpr int kCooldownSeconds = 5;
    static constexpr std::size_t kMostRows = 11;
    static constexpr int kBarrageLevel = 15;
    static constexpr int kBarrageVip = 3;
    static constexpr double kBarrageTimeScale = 1.5;
    static constexpr const char* kEmptyTip = "你还没有输入任何文字！";
    static constexpr const char* kSelfTip = "你想和自己聊天么？";

    void onShow(const UIArgs& args) override;
    void onHide() override;
    void heartbeat(double seconds) override;

    void selectTab(int tab);
    void send();
    void pressBarrage();
    void pressClose();
    // Appends a face token to the typed text, as a tap in the picker does.
    void addFace(int face);

    int currentChannel() const { return channel_; }
    int cooldownLeft() const { return cooldown_; }
    const std::string& typedText() const { return typed_; }
    engine::ui::ListView* list(int tab) const {
        return widgets_->tabs[static_cast<std::size_t>(tab - 1)].list;
    }
    // The name line of a row of a tab's list, as shown.
    std::string nameLine(int tab, std::size_t row) const;

  private:
    struct Tab {
        WidgetRef<engine::ui::CheckBox> box;
        WidgetRef<engine::ui::Widget> red;
        // The caption over a tab that cannot be used yet; a tab may have none.
        std::optional<WidgetRef<engine::Node>> disabledLabel;
        WidgetRef<engine::ui::ListView> list;
    };
    struct Widgets {
        std::array<Tab, kTabs> tabs;
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::Widget> inputArea;
        WidgetRef<engine::ui::EditBox> input;
        WidgetRef<engine::ui::EditBox> recipient;
        WidgetRef<engine::ui::Widget> recipientLabel;
        WidgetRef<engine::ui::Widget> preview;
        WidgetRef<engine::ui::Widget> faceButton;
        WidgetRef<engine::ui::Widget> barrageButton;
        WidgetRef<engine::ui::Widget> sendButton;
        WidgetRef<engine::ui::Widget> sendCaption;
        WidgetRef<engine::ui::Text> sendSeconds;
        WidgetRef<engine::ui::Widget> facePanel;
        WidgetRef<engine::ui::ScrollView> faces;
        WidgetRef<engine::ui::Widget> faceModel;
    };

    void build() override;
    void teardown() override;
    void onAddChat(const evt::CHAT_ADDCHAT& added);
    void onPrivate(const evt::CHAT_PRIVATE& talk);
    void onSetChannel(const evt::CHAT_SET_CHANNEL& set);
    void onSensitiveWord(const evt::SENSITTIVEWORD& checked);
    void clearInput();
    void rebuildPreview();
    // The barrage and face buttons as the world tab has them, moved for the team battle.
    void placeButtons();
    bool usable(int tab) const;
    void buildFaces();
    bool barrageOverlayWanted() const;

    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowModel_;
    float facePlace_ = 0;
    float inputAreaHeight_ = 0;

    int channel_ = CT_World;
    std::optional<int> remembered_;
    std::string typed_;
    int cooldown_ = 0;
    double gathered_ = 0;
    // Word checks asked and not answered; those asked before a send are answered for a text already gone.
    int checksPending_ = 0;
    int checksStale_ = 0;
};
