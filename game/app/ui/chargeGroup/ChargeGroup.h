#pragma once

// The group recharge (one window with its recharge tiers and claims); this header is all the rest of the
// client may use of it, and nothing outside uses it yet.
