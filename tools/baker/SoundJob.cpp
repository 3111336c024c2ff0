/*
 * Makes the job that bakes one sound recipe into an Ogg file. The sources are read while the job
 * is planned; the bake function it stores later renders the samples, writes them to a raw file
 * beside the output and has the sox program encode that.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "baker/Jobs.h"
#include "baker/Recipe.h"

namespace baker {
namespace {

bool run(std::vector<std::string> command) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  // A status of 0 means a normal exit with code 0, so a child that a signal ended counts as failed
  // too.
  return posix_spawnp(&child, words[0], nullptr, nullptr, words.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

void writeOgg(const Track& track, const Path& file, const Path& source) {
  // A raw file has no header, so sox learns the sample format from this ending, and the rate and
  // the single channel from its arguments.
  const Path samples = Path(file) += ".f32";
  writeFile(samples, {reinterpret_cast<const char*>(track.data()), track.size() * sizeof(float)});
  // -R makes sox number its stream the same each time.
  const bool encoded = run({"sox", "-R", "-r", std::to_string(sampleRate), "-c", "1", samples, "-C",
                            "5", "--comment", "", file});
  // Removed before the result is checked, so that a failed encoding leaves no samples behind.
  remove(samples);
  if (!encoded) fail(source, "sox could not encode it");
}

}  // namespace

Job soundJob(const Path& source, const Path& instruments) {
  const std::string name = source.stem().string() + ".ogg";
  return {.source = source,
          .outputs = {{name}},
          .ingredients = readFile(source) + readFile(instruments),
          .bake = [=, recipe = Recipe(source, instruments)](const Path& folder) {
            writeOgg(recipe.render(), absolute(folder / name), source);
          }};
}

}  // namespace baker
