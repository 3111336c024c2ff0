/*
 * Wraps plain UDP sockets on the loopback address and supplies the wait loop that the link tests
 * run on.
 */
#include "Loopback.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

using namespace std::chrono_literals;

namespace {

sockaddr_in addressOf(std::uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

UdpSocket::UdpSocket(std::uint16_t port) : descriptor_(socket(AF_INET, SOCK_DGRAM, 0)) {
  sockaddr_in address = addressOf(port);
  socklen_t size = sizeof address;
  auto* general = reinterpret_cast<sockaddr*>(&address);
  // With port 0 the system picks one, so the real number has to be read back. If either call
  // fails, port_ stays 0, which isFree() takes as "in use".
  if (bind(descriptor_, general, size) == 0 && getsockname(descriptor_, general, &size) == 0) {
    port_ = ntohs(address.sin_port);
  }
}

UdpSocket::~UdpSocket() { close(descriptor_); }

void UdpSocket::sendTo(std::uint16_t port, const std::vector<std::uint8_t>& bytes) const {
  const sockaddr_in address = addressOf(port);
  sendto(descriptor_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address),
         sizeof address);
}

void sendGarbage(std::uint16_t port) {
  const UdpSocket vandal;
  std::mt19937 noise(port);
  for (const std::size_t size : {0, 1, 2, 4, 5, 12, 13, 52, 200, 1400, 9000}) {
    std::vector<std::uint8_t> bytes(size);
    // Without std::ref each round would copy the generator and start from the same noise again.
    // Seeding with the port makes a run on that port repeatable.
    std::ranges::generate(bytes, std::ref(noise));
    vandal.sendTo(port, bytes);
  }
}

bool workUntil(const std::function<void()>& work, const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + 60s;
  // The condition is tested before any work, so one that already holds costs no wait.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) {
      ADD_FAILURE() << "Waited a minute in vain for the network.";
      return false;
    }
    std::this_thread::sleep_for(1ms);
    work();
  }
  return true;
}
