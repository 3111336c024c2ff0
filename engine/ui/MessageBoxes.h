#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows messages one at a time above everything, each until its OK button is pressed. A box takes
/// all touches while it is up and stops nothing else.
class MessageBoxes : public Service<MessageBoxes> {
 public:
  /// Returns at once.
  void show(std::string_view text, std::string_view title);
  bool showing() const { return static_cast<bool>(box_); }
  /// Closes the box that is up, if any.
  void dismiss();

 private:
  struct Message {
    std::string text;
    std::string title;
  };

  void showNext();

  std::deque<Message> waiting_;
  Handle<> box_;
};

inline MessageBoxes& messageBoxes() { return MessageBoxes::current(); }

}  // namespace engine
