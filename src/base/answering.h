#pragma once
// Long loads call KeepWindowAnswering now and then so that the window keeps being answered. The main
// window installs the event pump while it is open; without a window (tools, rules tests) the call does
// nothing. Free of SDL, so the rules can call it.

namespace base {

void KeepWindowAnswering();
void SetAnsweringPump(void (*pump)());

}  // namespace base
