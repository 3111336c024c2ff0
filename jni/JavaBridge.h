#pragma once

#include <jni.h>

#include "engine/core/HostBridge.h"

/// Makes the game's requests into calls of the activity's static methods. Each is looked up afresh;
/// one that is not there is skipped, and no Java exception ever reaches the game.
class JavaBridge : public engine::HostBridge {
 public:
  explicit JavaBridge(JavaVM& machine) : machine_(machine) {}

 private:
  void invoke(std::string_view method, std::string_view signature, int argument) override;

  JavaVM& machine_;
};
