#pragma once
// The display connection's file descriptor: it becomes readable when input arrives, so a wait on other
// files (a network exchange) can watch it too and sleep until either needs the thread.
namespace platform {

// -1 when there is no window or its video driver gives no descriptor; such a wait must wake now and then.
int DisplayFd();

}  // namespace platform
