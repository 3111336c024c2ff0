#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// How the lines of a text stand to each other.
enum class Alignment { left, centre };

/// A node that shows a text in its own colour and opacity, and is as large as that text.
class Label : public Node {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  Content content() const override;

 private:
  std::string text_;
};

}  // namespace engine
