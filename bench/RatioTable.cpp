#include "RatioTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace Bench {

std::vector<RatioTable::Row>& RatioTable::Rows() {
  static std::vector<Row> rows;
  return rows;
}

void RatioTable::Add(const std::string& measure, const std::string& now, const std::string& baseline, const std::string& aim) {
  auto& rows = Rows();
  auto same = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.measure == measure; });
  if (same != rows.end()) {
    *same = {measure, now, baseline, aim};
  } else {
    rows.push_back({measure, now, baseline, aim});
  }
}

std::string RatioTable::Ratio(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", ratio);
  return text;
}

std::string RatioTable::FigureAndRatio(double figure, const char* unit, double ratio) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f %s, %.2fx", figure, unit, ratio);
  return text;
}

void RatioTable::Print() {
  if (Rows().empty()) return;
  std::printf("\n| measure | now | baseline | aim |\n|---|---|---|---|\n");
  for (const Row& row : Rows()) {
    std::printf("| %s | %s | %s | %s |\n", row.measure.c_str(), row.now.c_str(), row.baseline.c_str(), row.aim.c_str());
  }
  std::fflush(stdout);
}

int RatioTable::RunBenchmarksAndPrint(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Print();
  return 0;
}

}  // namespace Bench
