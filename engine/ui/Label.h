#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a text in its own colour and opacity, and is as large as that text.
class Label : public Node {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  Content content() const override { return {.text = text_}; }

 protected:
  /// Gets ready to draw the new text, and returns its size.
  virtual Size layOut() = 0;

 private:
  std::string text_;
};

}  // namespace engine
