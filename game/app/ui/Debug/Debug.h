#pragma once

// The developer command console: this header is what the rest of
// the client may use of it; nothing outside uses it today.
