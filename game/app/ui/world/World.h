#pragma once

// The world map. This header is what the rest of the client may use of it.

// Asks for the world map's main record, which opens its window.
void SendCS_WorldMain();
