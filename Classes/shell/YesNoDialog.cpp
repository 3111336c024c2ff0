/*
 * Builds the whole dialog in the constructor: a half-dark layer, the panel on it, and on the panel
 * the two answers and the texts. As children of the panel, the answers and texts grow and shrink
 * with it while it pops up.
 */
#include "shell/YesNoDialog.h"

#include "engine/scene/Action.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TrueTypeLabel.h"
#include "shell/Design.h"

using namespace engine;

namespace {
constexpr std::uint8_t dimming = 128;
constexpr float panelMiddle = 160;
}  // namespace

YesNoDialog::YesNoDialog(const Settings& settings) : ColorLayer(colors::black, dimming) {
  setAnchor(anchors::bottomLeft);
  auto& panel = add<Sprite>({.at = design::centre(), .scale = design::hd()}, "time-left-hd.png");

  auto& answers = panel.add<Menu>({.at = {panelMiddle, 45}});
  const Placement answer{.scale = design::hd() * 1.2f};
  answers.add<MenuItem>(answer, "yes01-hd.png", "yes02-hd.png", settings.onYes);
  answers.add<MenuItem>(answer, "no01-hd.png", "no02-hd.png", settings.onNo);
  answers.alignInRow(20);

  panel.add<TrueTypeLabel>({.at = {panelMiddle, 250}}, settings.title, standardFace, 26);
  panel.add<TrueTypeLabel>({.at = {panelMiddle, 150}}, settings.message, standardFace, 20);

  std::vector<Action> pop;
  // The scales run one after the other. The defaults take 3 * 0.1 = 0.3 seconds and end at 1.0,
  // which replaces the scale the panel was added with.
  for (float scale : settings.popScales) {
    pop.push_back(act::scaleTo(settings.secondsPerScale, scale));
  }
  panel.run(act::sequence(std::move(pop)));
}
