#pragma once

#include <span>

#include "shell/EntryPoints.h"

// The two sides of a match talk only through their hosts, which relay every message in order.
// Nothing is acknowledged and nothing is sent twice.

enum class MessageKind { start, homerun, out, random, rematch, score, reject };

/// Hands one message for the opponent to the host. Some kinds carry no value.
void sendData(MessageKind kind, int value = 0);

/// Tells the host that this player is done with the opponent. It may be told more than once.
void leftRoom();

/// How the host delivers the opponent's messages.
std::span<const EntryPoint> matchEntryPoints();
