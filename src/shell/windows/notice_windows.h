#pragma once
// Messages said in the game's own window: what would go to a system box (which may be invisible on a
// desktop without a dialog helper) once the window can show it, one after another.

// Takes the messages for the window from now on (start-up calls it as soon as the window is open); they
// wait for ShowWaitingMessages.
void TakeMessagesIntoTheWindow();
// The menu is up: the waiting messages are shown, and later ones at once. Where the window cannot show
// text (a font is missing), they go to the system box instead, as every later one does.
void ShowWaitingMessages(bool windowShowsText);
