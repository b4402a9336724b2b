#pragma once
// The windows over a level in play: the summaries of a solved level, crossword or game (the figures the
// rules closed it with), the pause, leaving the game, and the pause of a suspended game (slot 2, no
// commands; Activate closes it). Their builders and handlers are reached through the window table.

// Leaving goes on after the game was saved: the hall of fame's name when the result earns a place, else
// the menu.
void GoOnLeaving();
