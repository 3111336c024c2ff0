#pragma once

#include <string_view>

#include "engine/core/Service.h"

namespace engine {

/// Shows messages one at a time above everything, each until its OK button is pressed. A box takes
/// all touches while it is up and stops nothing else.
class MessageBoxes : public Service<MessageBoxes> {
 public:
  MessageBoxes();
  ~MessageBoxes();

  /// Returns at once.
  void show(std::string_view text, std::string_view title);
  bool showing() const;
  /// Closes the box that is up, if any.
  void dismiss();
};

inline MessageBoxes& messageBoxes() { return MessageBoxes::current(); }

}  // namespace engine
