#pragma once

#include <string_view>

#include "engine/core/Service.h"

namespace engine {

class EditBox;

/// Carries the host's typing to the edit box that has the focus.
class Keyboard : public Service<Keyboard> {
 public:
  /// Whether an edit box has the focus.
  bool wanted() const { return focus_ != nullptr; }

  void type(std::string_view utf8);
  void backspace();
  void pressReturn();

 private:
  friend class EditBox;

  bool isWith(const EditBox& box) const { return focus_ == &box; }
  void giveTo(EditBox& box) { focus_ = &box; }
  void release(const EditBox& box);

  EditBox* focus_ = nullptr;
};

inline Keyboard& keyboard() { return Keyboard::current(); }

}  // namespace engine
