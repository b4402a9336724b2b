#pragma once
// tmrForm_Buttons: every 50 ms, hands the command of a clicked (or keyed) window button to the handler of
// the window that asked (the one keyed in its slot), through the window table.

void tmrForm_Buttons_Timer();
