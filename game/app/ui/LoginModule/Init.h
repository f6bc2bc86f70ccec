#pragma once

// The login folder's module ("app/ui/LoginModule/Init", a login-phase module): the login messages, the
// player state, the main messages and the login windows (which register their classes themselves), plus the
// hooks through which the runtime core and the scenes reach the login road and the player state.
namespace LoginModule {

inline constexpr const char* kModule = "app/ui/LoginModule/Init";

// What loading the module does: settings, handlers, a fresh player state, the migration manager, the hooks
// and the module's resets on leaving the main scene.
void load();

}  // namespace LoginModule
