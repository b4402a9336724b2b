#pragma once
// tmrForm_Buttons: every 50 ms, carries out the command of a clicked (or keyed) window button for the open
// window (CurrentWindow), through the window table.

void tmrForm_Buttons_Timer();
