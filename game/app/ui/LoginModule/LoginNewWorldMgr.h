#pragma once

#include "app/global/EventArgs.h"
#include "app/ui/LoginModule/LoginEvents.h"

// The account-migration manager (`LoginNewWorldMgr`): routes the conversion reply to the coming-back window
// and the code-and-key message to the summoning window. Made once when the login modules load; its
// registrations last for the whole run, in the login scene and in the main scene alike.
class LoginNewWorldMgr {
  public:
    static LoginNewWorldMgr& getInstance();
    // Registers for the conversion reply and the code-and-key message (the module load; again is harmless).
    void registerEvents();

  private:
    LoginNewWorldMgr() = default;
    void onConvertReply(const evt::RECV_NEWWORLDSUMMONING_WELCOME& converted);
    void onCodeAndKey(const evt::RECV_NEWWORLDSUMMONING_IVAITING& codes);
};
