#pragma once

// Carries the variables of Progress.h to and from the engine's key-value store.

/// Reads every saved variable and sets `firstRunFlag`. On a first run it sets the starting values
/// instead and has them saved at once. Damaged values are replaced by sound ones.
void loadProgress();

/// Writes every key and flushes the store once. Before `loadProgress` it does nothing: the
/// variables are still blank then, and would wipe the player's save.
void saveProgress();

/// Writes the name alone, and flushes the store.
void saveUserName();
