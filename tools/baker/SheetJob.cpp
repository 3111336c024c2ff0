/*
 * Bakes a folder of SVG frames into one texture and a property list of where each frame lies. The
 * layout is settled while the job is built: pinned frames keep their places, the rest are packed,
 * and overlaps fail. The list and the later painting both use those boxes, so they agree. Boxes
 * are nominal, and painting turns them into texels.
 */
#include <cmath>

#include "baker/Jobs.h"
#include "baker/Packing.h"
#include "baker/PropertyList.h"

namespace baker {
namespace {

constexpr int padding = 4;

struct Frame {
  Drawing drawing;
  Box box;
  bool pinned;
};

struct Sheet {
  std::string name;
  double density;
  std::vector<Frame> frames;
  // Known only after layOut has placed the frames.
  Box extent;

  std::string textureName() const { return name + ".png"; }
  std::string listName() const { return name + ".plist"; }
};

Frame readFrame(Studio& studio, const Path& source, double density) {
  const Drawing drawing = studio.draw(source);
  Box box{.width = drawing.width(), .height = drawing.height()};
  const bool pinned = drawing.root().find("at");
  if (pinned) {
    const std::vector<double> at = numbersOf(drawing.root(), "at", 2, source);
    for (double coordinate : at) {
      // At density 1.5 a coordinate of 2 is texel 3, but 3 would be 4.5 and fails.
      if (coordinate < 0 || std::fmod(coordinate * density, 1) != 0) {
        fail(source, "must be pinned at a whole texel of its sheet");
      }
    }
    box.x = static_cast<int>(at[0]);
    box.y = static_cast<int>(at[1]);
  }
  return {drawing, box, pinned};
}

std::optional<Box> areaOf(const Element& settings, const Path& source) {
  // Without an area, pack chooses a compact block by itself.
  if (!settings.find("area")) return {};
  const std::vector<double> area = numbersOf(settings, "area", 4, source);
  const auto whole = [&](int i) { return static_cast<int>(area[i]); };
  return Box{whole(0), whole(1), whole(2), whole(3)};
}

// pack does not know of the pinned frames, so a given area may run into them, and pins may collide
// with each other. Frames that only touch pass: one may end at 10 where the next starts.
void checkNoOverlap(const std::vector<Frame>& frames) {
  for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
    for (auto other = frames.begin(); other != frame; ++other) {
      const Box &a = frame->box, &b = other->box;
      if (a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom()) {
        fail(frame->drawing.source(), "overlaps " + other->drawing.pictureName());
      }
    }
  }
}

void layOut(Sheet& sheet, std::optional<Box> area, const Path& source) {
  // These point into `sheet.frames`, which must not grow while they are in use.
  std::vector<Box*> all, pinned, loose;
  for (Frame& frame : sheet.frames) {
    all.push_back(&frame.box);
    (frame.pinned ? pinned : loose).push_back(&frame.box);
  }
  // Loose frames go below the pinned ones. If those end at 50, the top is 54 and the first loose
  // frame starts at 58. A given area takes the place of this.
  const int top = pinned.empty() ? 0 : extentOf(pinned, padding).height;
  if (!pack(loose, padding, area, top)) fail(source, "the frames do not fit into the area");
  checkNoOverlap(sheet.frames);
  sheet.extent = extentOf(all, padding);
  checkTextureSize(sheet.extent.width, sheet.extent.height, sheet.density, source);
}

Image paint(const Sheet& sheet) {
  const auto texels = [&](int nominal) { return toTexels(nominal, sheet.density); };
  std::vector<Image> images;
  for (const Frame& frame : sheet.frames) {
    images.push_back(frame.drawing.render(sheet.density));
    // Bled before pasting, each on its own, so that no frame's colour spreads into another.
    images.back().bleed();
  }
  // Pinned frames may stand closer than the padding, so the wide margins are laid first and the
  // frames themselves last.
  Image texture(texels(sheet.extent.width), texels(sheet.extent.height));
  // Later rounds overwrite earlier ones. At density 1.5 the margins are 6, 1 and 0 texels, so a
  // frame's closest ring survives a neighbour's wide margin, and its own texels survive both.
  for (int margin : {texels(padding), 1, 0}) {
    for (size_t i = 0; i < images.size(); ++i) {
      const Box& box = sheet.frames[i].box;
      texture.paste(images[i], texels(box.x), texels(box.y), margin);
    }
  }
  return texture;
}

std::string describe(const Sheet& sheet) {
  PropertyList frames;
  for (const Frame& frame : sheet.frames) {
    PropertyList entry;
    entry.set("x", frame.box.x);
    entry.set("y", frame.box.y);
    entry.set("width", frame.box.width);
    entry.set("height", frame.box.height);
    // A PropertyList can only be moved, since it is the sole owner of its node; `entry` is empty
    // afterwards.
    frames.set(frame.drawing.pictureName(), std::move(entry));
  }
  PropertyList list;
  list.set("texture", sheet.textureName());
  list.set("frames", std::move(frames));
  return list.toXml();
}

}  // namespace

Job sheetJob(Studio& studio, const Path& source) {
  const Element settings = Element::read(source);
  // The sheet is named after its folder: "birds/sheet.xml" makes "birds.png" and "birds.plist".
  Sheet sheet{.name = source.parent_path().filename().string(),
              .density = numberOf(settings, "density", source)};
  // Loose frames get even coordinates, which need such a density to fall on whole texels: 58 is 87
  // at 1.5, but 72.5 at 1.25.
  if (std::fmod(sheet.density, 0.5) != 0) fail(source, "the density must be a multiple of 0.5");
  for (const Path& frame : findFiles(source.parent_path(), ".svg")) {
    sheet.frames.push_back(readFrame(studio, frame, sheet.density));
  }
  layOut(sheet, areaOf(settings, source), source);

  const std::string list = describe(sheet);
  // The list holds names and positions, so a renamed frame or a different packing also bakes the
  // sheet again.
  std::string ingredients = settings.toXml() + list;
  for (const Frame& frame : sheet.frames) ingredients += frame.drawing.root().toXml();
  return {.source = source,
          .outputs = {{sheet.listName()}, {sheet.textureName(), sheet.density}},
          .ingredients = ingredients,
          .bake = [=](const Path& folder) {
            paint(sheet).writePng(folder / sheet.textureName());
            writeFile(folder / sheet.listName(), list);
          }};
}

}  // namespace baker
