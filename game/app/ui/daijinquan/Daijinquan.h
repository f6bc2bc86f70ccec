#pragma once

// The vouchers (the account, buy, go-and-get, log and menu windows); this header is all the rest of the
// client may use of it, and nothing outside uses it yet.
