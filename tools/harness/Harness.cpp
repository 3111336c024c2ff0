/*
 * Runs an application headless, one simulated frame at a time, and gathers what it reports. The
 * constructor builds the clock and host, then the runtime, and launches the application. After
 * that the caller alternates touches or typing with step(), and each event is stored with the
 * current frame count. Drawing is separate from stepping, and screenshot() goes through capture(),
 * which goes through draw().
 */
#include "tools/harness/Harness.h"

#include <GLES2/gl2.h>
#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/core/Heap.h"
#include "engine/core/HostBridge.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/OffscreenContext.h"
#include "engine/ui/EditBox.h"
#include "shell/FrameClock.h"
#include "tools/harness/Timing.h"

using namespace engine;

/// Its calendar, too, moves only with the frames.
class Harness::SimulatedClock : public FrameClock {
 public:
  explicit SimulatedClock(std::int64_t calendarAtLaunch) : calendarAtLaunch_(calendarAtLaunch) {}

  std::int64_t calendarSeconds() const override {
    // Counts whole seconds only: at 60 frames a second, a launch at 1000 still reads 1000 at frame
    // 59 and 1001 at frame 60.
    return calendarAtLaunch_ + frames() / framesPerSecond;
  }

 private:
  std::int64_t calendarAtLaunch_;
};

/// Answers no request. The journal has recorded it by then.
class Harness::SilentHost : public HostBridge {
 public:
  explicit SilentHost(const HarnessSettings& settings) : onRequest_(settings.onRequest) {}

 private:
  void invoke(std::string_view method, std::string_view, int argument) override {
    // Calling an empty std::function throws, so a harness without the callback must skip it.
    if (onRequest_) onRequest_(method, argument);
  }

  decltype(HarnessSettings::onRequest) onRequest_;
};

Harness::Harness(const HarnessSettings& settings, std::unique_ptr<Application> application)
    : beforeFrame_(settings.beforeFrame),
      clock_(std::make_unique<SimulatedClock>(settings.clock)),
      host_(std::make_unique<SilentHost>(settings)) {
  reuseFreedMemory();
  runtime_ = std::make_unique<Runtime>(RuntimeSettings{
      .frameSize = {static_cast<float>(settings.width), static_cast<float>(settings.height)},
      .resourceFolder = settings.resources,
      .dataFolder = settings.data,
      .sound = settings.sound ? Audio::Output::device : Audio::Output::none,
      .listener = [this](const Event& event) {
        // Reads clock_, which must therefore exist before the runtime. As step() ticks first, an
        // event raised during a step carries that step's number.
        events_.push_back({event, frame()});
      }});
  runtime_->launch(std::move(application));
}

// Members die in reverse order of declaration, so the runtime goes while the context, host, clock
// and event list still exist.
Harness::~Harness() = default;

void Harness::step() {
  if (beforeFrame_) beforeFrame_();
  clock_->tick();
  // Touches of 2 ms and a step of 5 ms report 7 ms. The exchange resets the sum even with no
  // watcher, so old touches never reach a later one.
  const auto took = timeOf([this] { runtime_->step(); }) + std::exchange(timeOfTouches_, {});
  if (watcher_) watcher_(took);
}

void Harness::watchFrames(std::function<void(std::chrono::nanoseconds)> watcher) {
  watcher_ = std::move(watcher);
}

std::int64_t Harness::frame() const { return clock_->frames(); }

std::optional<int> Harness::draw() {
  if (!context_) {
    const Size size = viewport().frameSize();
    context_ =
        OffscreenContext::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // The context stays null after a failure, so the next call tries again.
    if (!context_) return std::nullopt;
  }
  const int drawCalls = runtime_->draw();
  glFinish();
  return drawCalls;
}

std::optional<Image> Harness::capture() {
  // Tests for a missing result, not for zero: a frame with no draw calls is still captured.
  if (!draw()) return std::nullopt;
  return runtime_->renderer().capture();
}

bool Harness::screenshot(const std::filesystem::path& file) {
  const std::optional<Image> image = capture();
  return image && image->savePng(file);
}

void Harness::touch(Touch::Phase phase, Point at) {
  timeOfTouches_ += timeOf([&] { director().touch(phase, /*finger=*/0, at); });
}

bool Harness::type(std::string_view text) {
  for (Node* node : nodes()) {
    auto* box = dynamic_cast<EditBox*>(node);
    if (!box || !box->shown()) continue;
    director().dispatch([&] {
      box->focus();
      box->setText("");
      keyboard().type(text);
      keyboard().pressReturn();
    });
    // Stops at the first shown box. Return may change the scene, so the remaining pointers are not
    // followed.
    return true;
  }
  return false;
}

void Harness::dismissMessageBox() { messageBoxes().dismiss(); }

// The pointers are not owned and last only as long as their nodes. Empty when no scene runs.
std::vector<Node*> Harness::nodes() const {
  std::vector<Node*> nodes;
  if (Scene* scene = director().runningScene()) {
    scene->visit([&](Node& node) { nodes.push_back(&node); });
  }
  return nodes;
}

std::string classNameOf(const Node& node) {
  // The demangler allocates its result with malloc, hence std::free.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = demangled.get();
  // Searching back from the first '<' ignores scopes inside template arguments:
  // "game::List<engine::Node>" gives "List<engine::Node>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}
