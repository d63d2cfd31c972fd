#pragma once
// Work the player is not waiting for (clips built ahead, fonts baked while the window opens)
// runs on threads that give way to the ones drawing the game.

namespace eng {

// Lowers the calling thread's priority below the game's own threads; threads it starts
// afterwards inherit it. Where threads have no priority of their own, nothing changes.
void yieldToForeground();

// How many cores this process may run on: those it is held to where the system tells,
// otherwise all the machine has (at least 1).
unsigned usableCores();

}  // namespace eng
