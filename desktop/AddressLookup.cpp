#include "desktop/AddressLookup.h"

#include <enet/enet.h>

#include <thread>

namespace {

std::optional<std::uint32_t> resolve(const std::string& host) {
  ENetAddress address{.host = ENET_HOST_ANY};
  if (!host.empty() && enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
  return address.host;
}

}  // namespace

// The system's resolver cannot be interrupted, so its thread is left to end by itself.
AddressLookup::AddressLookup(std::string host) {
  std::packaged_task lookUp([host = std::move(host)] { return resolve(host); });
  result_ = lookUp.get_future();
  std::thread(std::move(lookUp)).detach();
}

bool AddressLookup::finished() const {
  return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
