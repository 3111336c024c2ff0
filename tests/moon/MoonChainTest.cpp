/*
 * Checks the points, label and growth factor of each hit under the two rule sets. With putOut a
 * lit moon goes dark and pays once; with switchOver a hit turns a moon on or off, and moonCheck()
 * has to arm it before it can be hit again.
 */
#include <gmock/gmock.h>

#include "moon/MoonChain.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

namespace {

TEST(MoonChainTest, PuttingOutAllTwelveMoonsPaysTheWholeSchedule) {
  MoonChain chain(MoonChain::Rules::putOut);
  int points = 0;
  float growth = 1;
  std::vector<std::string> labels;
  for (int moon = moonCount - 1; moon >= 0; --moon) {
    EXPECT_TRUE(chain.isLit(moon));
    const MoonChain::Hit hit = chain.hit(moon).value();
    EXPECT_FALSE(chain.isLit(moon));
    EXPECT_FALSE(chain.hit(moon)) << "a dark moon pays nothing";
    points += hit.points;
    growth *= hit.growFactor;
    labels.push_back(hit.label);
  }
  // The first eleven labels add up to 875000, and the last brings the million.
  EXPECT_EQ(points, 1875000);
  EXPECT_NEAR(growth, 39.38, 0.01);
  EXPECT_THAT(labels, ElementsAre("+1000", "+2000", "+4000", "+8000", "+15000", "+30000", "+45000",
                                  "+70000", "+100000", "+200000", "+400000", "+1 million"));
}

TEST(MoonChainTest, SwitchingAMoonOffTakesBackTheLatestBonus) {
  MoonChain chain(MoonChain::Rules::switchOver);
  EXPECT_THAT(chain.hit(3), Optional(FieldsAre(600, "+500", 2)));
  EXPECT_FALSE(chain.hit(3)) << "it is not armed again yet";
  EXPECT_THAT(chain.hit(7), Optional(FieldsAre(1100, "+1000", 2)));
  chain.moonCheck(3);
  // Every hit here pays 100 on top of its label, so taking back 1000 gives -1000 + 100 = -900.
  EXPECT_THAT(chain.hit(3), Optional(FieldsAre(-900, "-1000", 1.8f)));
  EXPECT_FALSE(chain.isLit(3));
  EXPECT_TRUE(chain.isLit(7));
  chain.moonCheck(7);
  EXPECT_THAT(chain.hit(7), Optional(FieldsAre(-400, "-500", 1.5f)));
}

TEST(MoonChainTest, ALongChainOfSwitchesStopsTheGrowthAndCanStillLightTheRing) {
  MoonChain chain(MoonChain::Rules::switchOver);
  // On, off, on, off: moon 0 ends dark and armed, but the chain is four hits long, and from then
  // on the growth factor is 1.
  for (int hit = 0; hit < 4; ++hit) {
    chain.hit(0);
    chain.moonCheck(0);
  }
  for (int moon = 0; moon < 10; ++moon) EXPECT_EQ(chain.hit(moon)->growFactor, 1);
  // Moons 0 to 9 are lit by now, so this eleventh one completes the ring.
  EXPECT_THAT(chain.hit(10), Optional(FieldsAre(1000100, "+1000000", 1)));
}

}  // namespace
