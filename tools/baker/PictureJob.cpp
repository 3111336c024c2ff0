/*
 * Makes the job for a picture that is baked by itself, and the job that lists densities for
 * whoever loads the textures. The second reads the outputs of finished job descriptions, not baked
 * files, so it can be built before anything runs.
 */
#include "baker/Jobs.h"
#include "baker/PropertyList.h"

namespace baker {
namespace {

// Both are just above what a 1280 x 720 window shows.
constexpr double hdDensity = 1.5;
constexpr double plainDensity = 3;

// The drawing's own attribute wins over its name. Without one, "-hd.png" 200 wide and another
// picture 100 wide both become 300 texels wide.
double densityOf(const Drawing& drawing) {
  if (drawing.root().find("density")) return numberOf(drawing.root(), "density", drawing.source());
  return drawing.pictureName().ends_with("-hd.png") ? hdDensity : plainDensity;
}

}  // namespace

Job pictureJob(Studio& studio, const Path& source) {
  const Drawing drawing = studio.draw(source);
  const double density = densityOf(drawing);
  // Checked while the job is built, so a bad size stops the work before baking.
  checkTextureSize(drawing.width(), drawing.height(), density, source);
  return {.source = source,
          .outputs = {{drawing.pictureName(), density}},
          .ingredients = drawing.root().toXml(),
          .bake = [=](const Path& folder) {
            Image image = drawing.render(density);
            image.bleed();
            image.writePng(folder / drawing.pictureName());
          }};
}

Job densitiesJob(const std::vector<Job>& others) {
  PropertyList densities;
  for (const Job& job : others) {
    for (const auto& [name, density] : job.outputs) {
      // 1 is the default of an output, as for text files, and is left out of the list.
      if (density != 1) densities.set(name, density);
    }
  }
  const std::string name = "densities.plist";
  const std::string xml = densities.toXml();
  return {.source = name, .outputs = {{name}}, .ingredients = xml, .bake = [=](const Path& folder) {
            writeFile(folder / name, xml);
          }};
}

}  // namespace baker
