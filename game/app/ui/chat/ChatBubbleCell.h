#pragma once

// A chat entry of the event windows (race, quiz): a two-sided template whose left set (`Image_icon`,
// `Text_name`, `Panel_textbg`) shows other players and whose right set (the same names with "_s") shows
// the player's own lines; the text is drawn from its face tokens and grows the bubble.

#include "app/ui/chat/ChatMarkup.h"

#include <string>
#include <vector>

class GameUI;
struct ChatRecord;

namespace engine::ui {
class Widget;
}

namespace ChatBubbleCell {

// Fills a copy of the template for one line drawn from `pieces` (the line's text cut by the window's own
// rule); `layout` names it in binder errors.
void fill(GameUI& window, engine::ui::Widget& cell, const ChatRecord& record,
          const std::vector<ChatMarkup::Run>& pieces, const std::string& layout);

}  // namespace ChatBubbleCell
