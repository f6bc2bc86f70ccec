#pragma once

// The change of the player's sex (the choice window and its confirmation): this header is what the rest of
// the client may use of it; nothing outside uses it today.
