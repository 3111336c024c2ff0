#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// This machine's own address, the only one that the tests of the link use.
inline constexpr const char* loopback = "127.0.0.1";

/// A plain UDP socket on the loopback address.
class UdpSocket {
 public:
  /// Port 0 stands for any free one.
  explicit UdpSocket(std::uint16_t port = 0);
  ~UdpSocket();
  UdpSocket(const UdpSocket&) = delete;

  /// 0 if the port was taken.
  std::uint16_t port() const { return port_; }
  void sendTo(std::uint16_t port, const std::vector<std::uint8_t>& bytes) const;

 private:
  int descriptor_;
  std::uint16_t port_ = 0;
};

inline std::uint16_t freePort() { return UdpSocket().port(); }
inline bool isFree(std::uint16_t port) { return UdpSocket(port).port() != 0; }

/// Sends datagrams of noise, from empty to oversized.
void sendGarbage(std::uint16_t port);

/// Calls `work` until the condition holds. It waits in real time, long enough for a busy machine.
/// False, and a failed test, if the condition never holds.
bool workUntil(const std::function<void()>& work, const std::function<bool()>& condition);
