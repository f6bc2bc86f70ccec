#pragma once

// The sea voyage. This header is what the rest of the client may use of it.

// Asks for the voyage's box state (`CS_GetBoxQueryInfo`).
void SendMsg_GetBoxQueryInfo();
