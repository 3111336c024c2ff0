#pragma once

#include <string_view>

#include "engine/core/Service.h"

namespace engine {

/// Carries the host's typing to the edit box that has the focus.
class Keyboard : public Service<Keyboard> {
 public:
  /// Whether an edit box has the focus.
  bool wanted() const;

  void type(std::string_view utf8);
  void backspace();
  void pressReturn();
};

inline Keyboard& keyboard() { return Keyboard::current(); }

}  // namespace engine
