#pragma once

/// How a race has ended for this player.
enum class MatchResult { draw, lose, win };
