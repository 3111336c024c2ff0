#pragma once

#include <string_view>

#include "engine/core/Service.h"

namespace engine {

/// The way from the game to the program that hosts it. Each host implements `invoke`.
class HostBridge : public Service<HostBridge> {
 public:
  virtual ~HostBridge() = default;

  void call(std::string_view method);
  void call(std::string_view method, bool flag);
  void call(std::string_view method, int number);

 private:
  /// Calls the host's method of that name and signature: "()V", "(Z)V" or "(I)V". The argument is
  /// 0 for the first and 0 or 1 for the second. A method that the host lacks is skipped.
  virtual void invoke(std::string_view method, std::string_view signature, int argument) = 0;
};

inline HostBridge& host() { return HostBridge::current(); }

}  // namespace engine
