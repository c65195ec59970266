#pragma once
// Draining the GL error queue at chosen points, so that a failing call is found by name.

namespace tv {

// Logs every pending GL error with `where` and returns false when there was any.
bool glCheck(const char* where);

}  // namespace tv
