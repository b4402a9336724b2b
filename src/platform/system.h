#pragma once

namespace platform {

// Releases everything SDL holds; the last call of the program.
void ShutdownPlatform();

}  // namespace platform
