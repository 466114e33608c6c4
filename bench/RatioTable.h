#pragma once
// The table a benchmark program prints once every benchmark has run: one row a measure, with
// the ratio measured in this run, its baseline and the aim, in the form the project's notes
// quote them (a Markdown table).
#include <string>
#include <vector>

namespace Bench {

class RatioTable {
 public:
  // A measure's row, replacing one of the same name (a benchmark run again).
  static void Add(const std::string& measure, const std::string& now, const std::string& baseline, const std::string& aim);
  // "2.13x", "67 MB, 5.7x": a ratio (and a figure) as the table shows it.
  static std::string Ratio(double ratio);
  static std::string FigureAndRatio(double figure, const char* unit, double ratio);
  static void Print();
  // A benchmark program's main: runs the benchmarks the command line names, then prints the table.
  static int RunBenchmarksAndPrint(int argc, char** argv);

 private:
  struct Row {
    std::string measure, now, baseline, aim;
  };
  static std::vector<Row>& Rows();
};

}  // namespace Bench
