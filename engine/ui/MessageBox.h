#pragma once

#include "engine/scene/Control.h"

namespace engine {

/// A card with a title, a text and an OK button, over a veil that takes every other touch. It
/// paints its own pictures, so that it can still speak when the resources are at fault.
class MessageBox : public Control {
 public:
  MessageBox(std::string_view text, std::string_view title, std::function<void()> onOk);

  bool takeTouch(const Touch&) override { return true; }
  void dragTouch(const Touch&) override {}
  void releaseTouch(const Touch&) override {}
};

}  // namespace engine
