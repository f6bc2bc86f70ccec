#pragma once

// The developer console `DebugUI` (`UI_DEBUG`), built only into developer builds: one row per server
// command, sent as a world-chat line behind the command prefix; the server's answer comes back as a chat
// line and shows in the output label. Whether a command is allowed is the server's business.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/chat/Chat.h"

#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DebugCommand {
    std::string_view templ;
    std::string_view description;
    std::vector<std::string_view> defaults;
};

class DebugUI : public GameUI {
  public:
    static constexpr const char* kLayout = "DebugLayer";
    static constexpr const char* kSending = "发送";
    static constexpr const char* kFailed = "发送失败";

    // The text the server tells a command by; a console setting.
    static std::string& commandPrefix();
    static const std::vector<DebugCommand>& commands();
    static int placeholders(std::string_view templ);
    // The template with "[k]" replaced by values[k - 1] where a value is known.
    static std::string fill(std::string_view templ, const std::vector<std::optional<std::string>>& values);

    // The row's field k (from 1) confirmed with the return key.
    void confirm(std::size_t row, std::size_t field, const std::string& value);
    void sendRow(std::size_t row);
    std::string output() const { return widgets_->output->getString(); }
    std::string description(std::size_t row) const;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Text> output;
    };
    struct Row {
        WidgetRef<engine::ui::Text> name;
        std::vector<std::optional<std::string>> values;
    };
    void build() override;
    void drawDescription(std::size_t row);

    std::optional<Widgets> widgets_;
    std::vector<Row> rows_;
};
