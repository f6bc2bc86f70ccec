#pragma once

// The beginner timed gifts and their lottery window; this header is all the rest of the client may use of
// it, and nothing outside uses it yet.
