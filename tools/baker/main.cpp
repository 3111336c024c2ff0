/*
 * Runs the baker from the command line in one of two ways. Given an art folder and an output
 * folder, it plans jobs for the sources it finds and hands them to the oven. With --preview it
 * draws a single source and writes it as a PNG, without planning jobs.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "baker/Jobs.h"
#include "baker/Oven.h"

using namespace baker;

namespace {

constexpr const char* usage =
    "usage: bramblewicks-bake ART FOLDER\n"
    "       bramblewicks-bake ART --preview SOURCE.svg PICTURE.png ZOOM\n";

// The order also matters because some jobs are built from the list of those planned before them.
std::vector<Job> planJobs(Studio& studio) {
  const Path& art = studio.art();
  std::vector<Job> jobs;
  // The slow jobs come first, so that the threads finish together.
  for (const Path& file : findFiles(art / "fonts", ".xml")) jobs.push_back(fontJob(studio, file));
  for (const Path& file : findFiles(art / "sounds", ".xml")) {
    jobs.push_back(soundJob(file, art / "instruments.xml"));
  }
  for (const Path& file : findFiles(art / "sheets", ".xml")) jobs.push_back(sheetJob(studio, file));
  for (const Path& file : findFiles(art / "pictures", ".svg")) {
    jobs.push_back(pictureJob(studio, file));
  }
  for (const Path& file : findFiles(art / "particles", ".plist")) {
    // Gets the list as it stands, with the fonts, sounds, sheets and pictures already in it.
    jobs.push_back(particlesJob(file, jobs));
  }
  // Planned last, so that the list it gets holds each of the other jobs.
  jobs.push_back(densitiesJob(jobs));
  return jobs;
}

/// Draws a picture or a frame as it is, and a part in a square about its origin.
Drawing drawForPreview(Studio& studio, const Path& source) {
  // For parts/trees/oak.svg this is "trees/oak", the name by which a part is used. A source
  // outside the parts folder gives a path that starts with "..".
  const std::string part = relative(source, studio.art() / "parts").replace_extension().string();
  if (part.starts_with("..")) return studio.draw(source);
  // The view box runs from -256 to 256 both ways, which puts the origin in the middle. The part
  // gets no parameters, so it shows its defaults.
  const Element square{
      .name = "svg",
      .attributes = {{"width", "512"}, {"height", "512"}, {"viewBox", "-256 -256 512 512"}},
      .children = {{.name = "part", .attributes = {{"name", part}}}}};
  return studio.draw(source, square, {});
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2) {
    Studio studio(arguments[0]);
    const std::vector<Job> jobs = planJobs(studio);
    fmt::print("Baked {} of {}\n", Oven(arguments[1]).bake(jobs), jobs.size());
    return EXIT_SUCCESS;
  }
  if (arguments.size() == 5 && arguments[1] == "--preview") {
    Studio studio(arguments[0]);
    const double zoom = std::atof(arguments[4].c_str());
    drawForPreview(studio, arguments[2]).render(zoom).writePng(arguments[3]);
    return EXIT_SUCCESS;
  }
  fmt::print(stderr, usage);
  return EXIT_FAILURE;
}
