/*
 * Scans the kernel's /proc/self/status word by word for a label and converts the kB figure after
 * it to MiB, giving 0 if the label is missing.
 */
#include "bench/Memory.h"

#include <fstream>
#include <string>
#include <string_view>

namespace {

double statusInMebibytes(std::string_view label) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != label;) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

}  // namespace

double residentMemory() { return statusInMebibytes("VmRSS:"); }
double peakMemory() { return statusInMebibytes("VmHWM:"); }
