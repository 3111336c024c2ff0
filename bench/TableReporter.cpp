/*
 * Prints the benchmark results as a table whose columns come from figure::all. The library calls
 * ReportContext first, for the legend and the heading rows, then ReportRuns as results come in,
 * and Finalize at the end. Along the way ReportRuns counts the readings over their limits and
 * notes failed runs, which the program's exit status depends on.
 */
#include "bench/TableReporter.h"

#include <fmt/core.h>

#include <cstdio>
#include <functional>

#include "bench/Figures.h"

namespace {

void printRow(std::string_view title, const std::function<std::string(const Figure&)>& cell) {
  fmt::print("{:<18}", title);
  for (const Figure& column : figure::all) fmt::print("{:>10}", cell(column));
  fmt::print("\n");
  // Pushes the row out at once, so that progress shows during a long run even when the output goes
  // to a pipe.
  std::fflush(stdout);
}

}  // namespace

bool TableReporter::ReportContext(const Context& context) {
  PrintBasicContext(&GetOutputStream(), context);
  fmt::print("\n");
  for (const Figure& column : figure::all) fmt::print("{:<9}{}\n", column.name, column.meaning);
  fmt::print("\n");
  printRow("", [](const Figure& column) { return column.name; });
  printRow("", [](const Figure& column) { return column.unit; });
  printRow("limit", [](const Figure& column) {
    return column.limit ? fmt::format("{}", *column.limit) : "";
  });
  return true;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // A plain run has an empty aggregate name, so its title ends in a space, which also parts it
    // from the words of the error message below.
    const std::string title = run.run_name.function_name + " " + run.aggregate_name;
    if (run.error_occurred) {
      fmt::print("{}could not be played:\n{}\n", title, run.error_message);
      allPlayed_ = false;
      continue;
    }
    printRow(title, [&](const Figure& column) -> std::string {
      const auto reading = run.counters.find(column.name);
      // A figure that the scenario did not measure leaves its cell blank.
      if (reading == run.counters.end()) return "";
      // Compares the unrounded value, and a reading equal to the limit passes. With a limit of 16
      // and one decimal, 16.04 is over and shows as "!16.0".
      const bool over = column.limit && reading->second > *column.limit;
      overLimit_ += over;
      return fmt::format("{}{:.{}f}", over ? "!" : "", reading->second.value, column.decimals);
    });
  }
}

void TableReporter::Finalize() { fmt::print("\nOver their limits (!): {}\n", overLimit_); }
