#pragma once

// The energy tower's line drawing. This header is what the rest of the client may use of it.

// Asks for the line drawing's main record, which opens its window.
void send_CS_DrawLineMain();
