#pragma once

// The VIP page (each VIP level's privileges and gift); this header is all the rest of the client may use of
// it, and nothing outside uses it yet.
