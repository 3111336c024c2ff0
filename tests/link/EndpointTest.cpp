/*
 * Checks how an address text splits into host and port: a caller needs both, with a port from 1 to
 * 65535, while a listener may give the port alone.
 */
#include "desktop/Endpoint.h"

#include <gtest/gtest.h>

using Role = Endpoint::Role;

namespace {

TEST(Endpoint, OnlyAListenerMayLeaveTheHostOut) {
  EXPECT_EQ(Endpoint::parse(Role::listen, "7777").value().host, "");
  const Endpoint called = Endpoint::parse(Role::join, "den.local:65535").value();
  EXPECT_EQ(called.host, "den.local");
  EXPECT_EQ(called.port, 65535);

  for (const char* bad : {"", "7777", "den", "den:", ":7777", "den:0", "den:65536", "den:1:2"}) {
    EXPECT_FALSE(Endpoint::parse(Role::join, bad)) << bad;
  }
}

}  // namespace
