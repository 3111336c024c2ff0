#pragma once

/// Set while a practice runs. The field sets it, and the HUD's back icon clears it.
inline bool playMode = false;
