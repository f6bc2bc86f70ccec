#pragma once

// The race window (`HorseMainUI`, `UI_HORSE_MIANUI`): the four lanes on a track that scrolls with the race,
// the leader's progress, the start or end countdown, the item bar while the race runs, the race chat and
// the buttons to the bet, item, review, shop and help.

#include "app/public/HorseRacePacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/horse/HorseDataPool.h"
#include "app/ui/horse/HorseTables.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ChatRecord;

namespace engine::ui {
class ImageView;
class LoadingBar;
class Text;
}  // namespace engine::ui

class HorseMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "horseMainLayer.csb";
    static constexpr std::uint32_t kFinish = 93;
    static constexpr std::uint32_t kSprint = 78;
    static constexpr std::int64_t kHelp = 56;
    static constexpr int kRefreshSeconds = 60;
    static constexpr std::size_t kMostChatLines = 11;
    static constexpr int kMostInput = 100;
    static constexpr const char* kEmptyInput = "你还没有输入任何文字！";
    static constexpr const char* kFinished = "已到达终点";
    static constexpr const char* kNoHorse = "没该匹马";
    static constexpr const char* kEnded = "活动结束！";
    static constexpr const char* kSprintEffect = "effect_horse_high";

    // A chat text cut at its face tokens; a token is a face only when it names a known face by its number.
    static std::vector<ChatMarkup::Run> analyzeString(std::string_view text);
    // The runs as rich-text elements: literal text in the game font, faces as their animated figures.
    static void setRichString(engine::ui::RichText& rich, const std::vector<ChatMarkup::Run>& pieces);
    // The value the view follows (lead above 45, else last) and whether the track scrolls to it.
    static std::pair<int, bool> followedValue(std::uint32_t largest, std::uint32_t smallest);

    void onShow(const UIArgs& args) override;
    void onHide() override;

    void updateData();
    void updateCd();
    void horseEventBack(const pkt::SC_HorseCheerRet& record);
    void addChatToList(int channel);
    void addBroadcastToList(const std::string& text);

    bool sprint() const { return isChong_; }
    float trackLength() const { return trackLength_; }
    // The seconds counted towards the next main-info request while the window is shown.
    static int refreshCounter();
    // The name of the animation that plays on the lane (1 to 4); "" when none.
    std::string laneAnimation(int lane) const;
    std::string laneEffect(int lane) const;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> track;
        WidgetRef<engine::Node> background;
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> sprintAni;
        WidgetRef<engine::ui::LoadingBar> progress;
        WidgetRef<engine::ui::Widget> progressPanel;
        WidgetRef<engine::Node> marker;
        WidgetRef<engine::Node> readyPanel;
        WidgetRef<engine::ui::Text> readyLabel;
        WidgetRef<engine::Node> endPanel;
        WidgetRef<engine::ui::Text> endLabel;
        WidgetRef<engine::ui::Widget> itemBar;
        WidgetRef<engine::ui::Widget> itemModel;
        WidgetRef<engine::ui::ListView> chat;
        WidgetRef<engine::ui::Widget> playerModel;
        WidgetRef<engine::ui::Widget> systemModel;
        WidgetRef<engine::ui::EditBox> input;
        // The icon of each item cell, by item id.
        std::map<std::int64_t, WidgetRef<engine::ui::ImageView>> itemIcons{};
    };

    struct Lane {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::Node> horse;
        WidgetRef<engine::Node> bet;
        WidgetRef<engine::ui::ImageView> place;
        WidgetRef<engine::Node> effect;
    };

    void build() override;
    void teardown() override;
    void stopRefresh();
    void setHorse(Lane& lane, const HorseRecord& horse) const;
    void addHorseAni(Lane& lane, const HorseRecord& horse) const;
    void addDaoJu();
    void touchItem(const HorseEventRow& row);
    void eventMoveAction(const pkt::SC_HorseCheerRet& record);
    void horseEventAction(const pkt::SC_HorseCheerRet& record);
    void refreshListCell(engine::ui::Widget& cell, const ChatRecord& record);
    void appendLine(const engine::Node::Ptr& line);
    void sendChat();
    void showRacePanels(bool racing);

    bool isChong_ = false;
    std::optional<std::uint32_t> curMin_;
    float trackLength_ = 640;
    std::vector<Lane> lanes_;
    std::optional<engine::Scheduler::Handle> refresh_;

    std::optional<Widgets> widgets_;
};
