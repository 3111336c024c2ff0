#pragma once

#include <benchmark/benchmark.h>

/// Prints a row for each scenario and a column for each figure, under its limit. A reading over its
/// limit is marked, but fails nothing: a busy machine would be enough for that.
class TableReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  /// Whether every scenario could be played to its end.
  bool allPlayed() const { return allPlayed_; }

 private:
  bool allPlayed_ = true;
  int overLimit_ = 0;
};
