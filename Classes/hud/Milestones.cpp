/*
 * Looks up the tier behind a posted key and, if there is one, starts the fireworks, sends a line
 * of congratulation up from the bottom edge and books the reward. The constructor's observer
 * brings each notice to `achievement`, which does the rest in one go. Level rewards raise the
 * contact or eye level at once, while bonus choices are only counted here until they are asked
 * for.
 */
#include "hud/Milestones.h"

#include <fmt/core.h>

#include <algorithm>

#include "hud/Banners.h"
#include "hud/Fireworks.h"
#include "shell/Achievements.h"
#include "shell/Design.h"
#include "shell/Progress.h"

using namespace engine;

namespace {

/// A group's line. In its text, {0} is the tier's threshold and {1} its rank.
struct Congratulation {
  AchievementGroup group;
  std::string_view text;
  float size;
};

// Each group that a tier can carry needs a row, because `congratulate` uses the search result
// without testing it. A text may leave out {1}, as fmt ignores arguments that are not named.
constexpr Congratulation congratulations[] = {
    {AchievementGroup::balloon, "CONGRATULATIONS  BALLON {0}", 0.7f},
    {AchievementGroup::star, "CONGRATULATIONS  STAR {0}", 0.7f},
    {AchievementGroup::car, "CONGRATULATIONS CAR {0}", 0.7f},
    {AchievementGroup::niceHomerun, "CONGRATULATIONS NICE HOMERUN {0}", 0.6f},
    {AchievementGroup::outOfParkHomerun, "CONGRATULATIONS OUT OF PARK HOMERUN {0}", 0.5f},
    {AchievementGroup::bunt, "CONGRATULATIONS  BUNT {0}", 0.7f},
    {AchievementGroup::maxDistance, "CONGRATULATIONS  MAX DISTENCE{1} {0}", 0.5f},
    {AchievementGroup::maxHigh, "CONGRATULATIONS HIGH {1} {0}", 0.5f},
    {AchievementGroup::bat, "CONGRATULATIONS BAT {0}", 0.6f},
};

// From y -30 a rise of 40 brings the line to 10. With 0.8 seconds each way and a hold of 2.5, it
// is removed after 4.1 seconds.
constexpr Point belowTheEdge{240, -30};
constexpr float riseHeight = 40;
constexpr float riseSeconds = 0.8f;
constexpr float holdSeconds = 2.5f;

Action achievementBack(Point rise) {
  return act::sequence({act::moveBy(riseSeconds, -rise), act::remove()});
}

void congratulate(Node& parent, const AchievementTier& tier) {
  const Congratulation& line =
      *std::ranges::find(congratulations, tier.group, &Congratulation::group);
  const Point rise = design::point(0, riseHeight);
  banners::add(parent, {.at = belowTheEdge, .size = line.size, .slot = {parent.z(), parent.z()}},
               fmt::format(fmt::runtime(line.text), tier.threshold, tier.tier))
      .run(act::sequence(
          {act::moveBy(riseSeconds, rise), act::delay(holdSeconds), achievementBack(rise)}));
}

}  // namespace

Milestones::Milestones(std::string_view milestoneNotice, Fireworks& fireworks)
    : fireworks_(fireworks) {
  observe(milestoneNotice, [this](const Notice& posted) { achievement(posted.text); });
}

void Milestones::achievement(std::string_view key) {
  const AchievementTier* tier = findAchievementTier(key);
  if (!tier) return;

  fireworks_.congratulationAniShot();
  congratulate(*this, *tier);

  // A level given here may pass the limit that the level-up choice keeps.
  if (tier->reward == AchievementReward::contactLevel) ++currentContactLevel;
  if (tier->reward == AchievementReward::eyeLevel) ++currentEyeLevel;
  if (tier->reward == AchievementReward::bonusLevelUp) ++bonusLevelUps_;
}
