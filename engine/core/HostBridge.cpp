/*
 * Records each call to the host in the journal, then passes it to `invoke` with the signature that
 * matches the overload.
 */
#include "engine/core/HostBridge.h"

#include "engine/core/Journal.h"

namespace engine {

void HostBridge::call(std::string_view method) {
  journal().record(Event::Kind::host, method);
  invoke(method, "()V", 0);
}

void HostBridge::call(std::string_view method, bool flag) {
  // The journal's value type has no bool, so the flag is recorded as 0 or 1.
  journal().record(Event::Kind::host, method, int{flag});
  invoke(method, "(Z)V", flag);
}

void HostBridge::call(std::string_view method, int number) {
  journal().record(Event::Kind::host, method, number);
  invoke(method, "(I)V", number);
}

}  // namespace engine
