#pragma once
// tmrForm_Buttons: every 50 ms, carries out the command of a clicked (or keyed) dialog button for the open
// window (CurrentDialog), through the window table.

void tmrForm_Buttons_Timer();
