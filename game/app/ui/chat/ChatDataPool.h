#pragma once

// The chat store: the last lines of every channel, whether the chat window is shown, the private-talk
// partner waiting for the chat gate, and the private recipients of the lines sent and not yet echoed. It
// lives for the run (leaving the main scene keeps it) and is emptied when another account logs in.

#include "app/public/CommonPacketCore.h"
#include "app/ui/chat/Chat.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

class ChatDataPool {
  public:
    static constexpr std::size_t kMostRecords = 11;
    // Own private lines sent and not yet echoed; older ones are forgotten (an echo the server never sent).
    static constexpr std::size_t kMostPendingPrivate = 11;

    static ChatDataPool& get();
    static bool isChannel(std::uint32_t channel);

    // Creates the chat window and hides it at once, so that it collects every line from then on.
    void init();

    // Appends to the line's channel, dropping the oldest beyond 11; a line of no known channel is not kept.
    // For the player's own private line the recipient it was sent to is looked up first.
    void addChatInfo(const pkt::S2C_ChatRespone& msg);
    // The newest record of the channel; null when the channel holds none.
    const ChatRecord* getChatInfo(std::uint32_t channel) const;
    const std::deque<ChatRecord>& records(std::uint32_t channel) const;

    // Unset until the chat window was first shown; then whether it is shown.
    void setChatUIState(bool shown) { shown_ = shown; }
    std::optional<bool> getChatUIState() const { return shown_; }

    void setChatPrivateName(const std::string& name) { privateName_ = name; }
    const std::string& getChatPrivateName() const { return privateName_; }

    // Sends the line (`C2S_ChatRequest`, no reply awaited); the sender sees it when the server echoes it.
    // The recipient only counts on the private channel. Tests nothing itself.
    void sendChatMsg(eChannelType channel, const std::string& text, const std::string& recipient);

    void reset();

  private:
    struct SentPrivate {
        std::string text;
        std::string recipient;
    };
    ChatDataPool() = default;
    std::string recipientOfOwnEcho(const std::string& text);

    std::deque<ChatRecord> world_, faction_, private_, team_, answer_, horse_;
    std::optional<bool> shown_;
    std::string privateName_;
    std::deque<SentPrivate> sentPrivate_;

    std::deque<ChatRecord>* listOf(std::uint32_t channel);
    const std::deque<ChatRecord>* listOf(std::uint32_t channel) const;
};

// Asks the server whether the player may open chat (`CS_OpenChat`, awaiting `SC_OpenChatRet`).
void sendChatIsOpen();
