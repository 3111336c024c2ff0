#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>

/// Finds the IPv4 address of a host without making anybody wait, not even to give the search up.
class AddressLookup {
 public:
  /// An empty name stands for every address of this machine.
  explicit AddressLookup(std::string host);

  bool finished() const;
  /// Once finished: the address in network byte order, or nothing for an unknown host.
  std::optional<std::uint32_t> address() const { return result_.get(); }

 private:
  std::shared_future<std::optional<std::uint32_t>> result_;
};
