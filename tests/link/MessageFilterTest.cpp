/*
 * Checks which of the opponent's messages are let through at each stage of a match. The filter
 * keeps state, so the order of admit() and noteSent() calls is what each test is about.
 */
#include "desktop/MessageFilter.h"

#include <gtest/gtest.h>

using enum LinkMessage::Kind;

namespace {

void expectAdmitted(MessageFilter& filter, std::vector<LinkMessage> messages,
                    bool admitted = true) {
  for (const LinkMessage message : messages) {
    EXPECT_EQ(filter.admit(message), admitted)
        << "kind " << static_cast<int>(message.kind) << " with " << message.value;
  }
}

void expectDropped(MessageFilter& filter, std::vector<LinkMessage> messages) {
  expectAdmitted(filter, std::move(messages), false);
}

TEST(MessageFilter, OnlyTheHandshakeComesBeforeTheFirstStartAndNeverAfterIt) {
  MessageFilter filter;
  expectDropped(filter, {{randomNumber, -1}, {randomNumber, 128}, {begin, -1}, {begin, 30}});
  expectDropped(filter, {{barMove, 5}, {youHomerun}, {youOut}, {rematch, 0}, {greeting, 1}});
  // The ends of the ranges: 0 to 127 for the number, 0 to 29 for begin. The begin comes last
  // because it closes the handshake.
  expectAdmitted(filter, {{randomNumber, 0}, {randomNumber, 127}, {begin, 29}});

  expectDropped(filter, {{randomNumber, 5}, {begin, 0}, {barMove, -1}});
  expectAdmitted(filter, {{barMove, 0}, {youHomerun}, {youOut}, {rematch, 0}, {noAnswer}});
}

TEST(MessageFilter, EachFurtherStartTakesAFreshYesFromBoth) {
  MessageFilter filter;
  expectAdmitted(filter, {{begin, 0}, {rematch, 1}});
  expectDropped(filter, {{begin, 1}});
  // The opponent's yes alone was not enough for begin; ours, noted here, completes the pair.
  filter.noteSent({rematch, 1});
  expectAdmitted(filter, {{begin, 1}});

  filter.noteSent({rematch, 1});
  expectDropped(filter, {{begin, 2}});
  // A value of 2 passes the filter but does not count as a yes, so the begin after it is still
  // dropped.
  expectAdmitted(filter, {{rematch, 2}});
  expectDropped(filter, {{begin, 2}});
}

TEST(MessageFilter, TheLeaderIsNeverToldToStart) {
  MessageFilter filter;
  // Whoever has sent begin leads, so even a yes from both does not let the opponent's begin in.
  filter.noteSent({begin, 3});
  filter.noteSent({rematch, 1});
  expectAdmitted(filter, {{barMove, 4}, {rematch, 1}});
  expectDropped(filter, {{begin, 3}, {randomNumber, 1}});
}

}  // namespace
