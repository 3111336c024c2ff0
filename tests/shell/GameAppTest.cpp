/*
 * Checks the design size chosen for a screen, and what the sound calls do in different modes and
 * slider positions. The sound tests set the global mode or slider values first, then call the app
 * and read back the recorded events.
 */
#include "shell/GameApp.h"

#include "shell/Progress.h"
#include "shell/Session.h"
#include "support/StageTest.h"

using engine::Size;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(DesignSize, FollowsTheShapeOfTheFrame) {
  // The width stays 480 while the height follows the frame's shape: 1280 / 800 = 1.6 gives 288,
  // and 1024 / 600 = 1.71 gives 270. At 1440 / 800 = 1.8 the frame is too wide for 270 and gets
  // 320 again, as do portrait frames.
  const std::pair<Size, float> heights[]{
      {{1920, 1080}, 270}, {{854, 480}, 270},  {{1024, 600}, 270}, {{1280, 800}, 288},
      {{800, 480}, 288},   {{960, 640}, 320},  {{1024, 768}, 320}, {{1440, 800}, 320},
      {{2340, 1080}, 320}, {{720, 1280}, 320},
  };
  for (const auto& [frame, height] : heights) {
    EXPECT_EQ(designSizeFor(frame), (Size{480, height})) << frame.width << 'x' << frame.height;
  }
}

using SoundCues = StageTest;

TEST_F(SoundCues, TheMenusTuneIsPlayedOnlyOutsideTheModes) {
  gamemode = mode::minor;
  gameApp().f4Play();
  EXPECT_THAT(harness().events(), IsEmpty());
  gamemode = mode::menu;
  gameApp().f4Play();
  EXPECT_THAT(music(), ElementsAre("BGM.ogg"));
}

TEST_F(SoundCues, TwoSlidersShareTheMusicVolume) {
  const auto volume = [&](const char* name) {
    return std::get<float>(lastValue(Kind::volume, name));
  };
  curEffectVal = 7;
  curVoiceVal = 3;
  curSoundVal = 8;
  gameApp().effect();
  gameApp().voice();
  gameApp().bgm();
  EXPECT_EQ(volume("effects"), 0.7f);
  EXPECT_EQ(volume("music"), 0.8f);
  // Both calls set the same volume, so the later one wins: 0.8 from bgm() gives way to 3 / 10.
  gameApp().voice();
  EXPECT_EQ(volume("music"), 0.3f);
}

}  // namespace
