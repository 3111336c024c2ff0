#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Control.h"

namespace engine {

class Label;

struct EditBoxSettings {
  Size size;
  std::string background;  ///< A picture whose middle third is stretched to fill the box.
  Color textColor;
  std::string placeholder;  ///< Shown faintly while there is no text.
  int mostCharacters = 0;
  std::u32string refusedCharacters;
  std::function<void(const std::string& text)> onReturn;
};

/// One underlined line of text that the player can change, placed by its lower left corner. A touch
/// gives it the keyboard, which it keeps until Return is pressed or it leaves the stage.
class EditBox : public Control {
 public:
  explicit EditBox(EditBoxSettings settings);
  ~EditBox() override;

  const std::string& text() const { return text_; }
  /// Shows the text as if it had been typed into an empty box.
  void setText(std::string_view text);

  void focus();
  /// Appends what fits, leaving out refused and control characters and broken UTF-8.
  void type(std::string_view utf8);
  void backspace();
  void pressReturn();

  bool takeTouch(const Touch& touch) override;
  void dragTouch(const Touch&) override {}
  void releaseTouch(const Touch&) override {}
  Content content() const override;

 protected:
  void leftStage() override;
  void draw(Renderer& renderer, const Transform& toScreen) const override;

 private:
  void showText();
  void drawBackground(Renderer& renderer, const Transform& toScreen) const;

  EditBoxSettings settings_;
  TextureRef background_;
  Label& label_;
  std::string text_;
};

}  // namespace engine
