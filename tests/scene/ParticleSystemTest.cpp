/*
 * Checks how many particles live at a given time and which settings files are accepted. Systems
 * are either built from settings in code and run for counted frames, or read from a small property
 * list that read() writes into the test's resource folder.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "scene/SceneFixture.h"

using namespace engine;

namespace {

class Particles : public SceneFixture {
 protected:
  // Wraps the entries in a list that already names a texture, so a refusal comes from the entries.
  // The file stays on disk for later use.
  std::optional<ParticleSettings> read(const std::string& entries) {
    writeFileSafely(
        folders().resource("p.plist"),
        "<plist><dict><key>texture</key><string>dot.png</string>" + entries + "</dict></plist>");
    return ParticleSettings::read("p.plist");
  }
};

TEST_F(Particles, AreEmittedAtTheirRateDieAndLeaveTheGamesGeneratorAlone) {
  srand48(1);
  const long expectedDraw = lrand48();
  // Seeding again makes the same draw come next, unless the system takes one from this generator
  // in between.
  srand48(1);
  const Handle system = scene().add<ParticleSystem>(
      {}, ParticleSettings{.capacity = 100, .emissionRate = 120, .duration = 1, .life = {2, 0.5f}});
  frames(30);
  EXPECT_NEAR(system->particleCount(), 60, 1);
  frames(30);
  // The rate alone would give 120 by now, but the capacity stops it at 100.
  EXPECT_EQ(system->particleCount(), 100u);
  // The last particle starts at 1 s and lives 2.5 s at most, so all are gone at 3.5 s, which is
  // frame 210.
  frames(150);
  ASSERT_TRUE(system);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_EQ(lrand48(), expectedDraw);
}

TEST_F(Particles, ThoseWithoutLifeAreNeverShown) {
  auto& system = scene().add<ParticleSystem>(
      {}, ParticleSettings{.capacity = 10, .emissionRate = 600, .duration = 1, .life = {-1, 1}});
  // One frame at this rate would fill the capacity of 10, but a life between -2 and 0 leaves none
  // to show.
  frames(1);
  EXPECT_EQ(system.particleCount(), 0u);
}

TEST_F(Particles, AFileIsReadWholeOrNotAtAll) {
  const std::string ten = "<key>capacity</key><integer>10</integer>";
  const auto sound =
      read(ten + "<key>life</key><array><real>2</real><real>0.5</real></array>" +
           "<key>blend</key><array><string>one</string><string>one</string></array>");
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->life.spread, 0.5f);
  EXPECT_EQ(sound->blend, additiveBlend);

  EXPECT_FALSE(read("<key>capacity</key><real>1e12</real>"));
  EXPECT_FALSE(read(ten + "<key>life</key><real>2</real>"));
  EXPECT_FALSE(read(ten + "<key>duration</key><real>nan</real>"));
  // The file now on disk is the last one refused, with nan in it. A system made from it is
  // reported as missing.
  scene().add<ParticleSystem>({}, "p.plist");
  frames(1);
  EXPECT_EQ(events_.at(0), (Event{Event::Kind::missing, "p.plist"}));
}

}  // namespace
