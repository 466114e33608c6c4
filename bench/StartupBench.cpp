// Start, frames and memory, each against its baseline in the same run (fresh processes):
//   cold start to the first drawn frame, headless, against a bare SDL2 program that clears and
//   presents once (aim: ratio <= 1.8); in a window, against the fair bare window: SDL's software
//   renderer, as the app draws, and no compose table, as the app starts its video (aim:
//   ratio_same_renderer <= 1.5); the shared libraries each has mapped by then;
//   in a window, the longest frame from the start to the main menu (aim <= 25 ms) and the frame
//   interval while a screen slides in (aim 16.7 +- 1 ms without vsync); the peak resident
//   memory from the start through the catalogue, before any install, against the bare
//   software window's (aim: ratio <= 3), and through a manual install;
//   resident memory after a scripted 10-minute journey in virtual time against after its
//   first minute; aim: ratio <= 1.2;
//   the command-line import of a 1 MB add-on, and `list` with 1,000 packs installed, against a
//   trivial Java program started with the same JVM options (the JVM's own floor); aims: ratio
//   <= 1.6 and <= 1.5;
//   the peak resident memory of an import of an add-on of many small files (aim <= 80 MB).
// At the end, the ratios of this run as a table (RatioTable), as the project's notes quote them.
// Times are medians of alternating runs: on a shared machine a few slow runs would move a mean
// by tens of percent. The window benchmarks need a display (a desktop, or an X server of their
// own: tests/support/with_xvfb.sh); without one they report an error.
// Run: tests/support/with_xvfb.sh build/default/bench/startup_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "RatioTable.h"
#include "platform/java/ClassArchive.h"
#include "platform/java/JavaVm.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Run {
  std::map<std::string, double> values;  // the key=value lines printed
  long long startNs = 0;
  long long endNs = 0;
  double peakRssMb = 0;
  int exitCode = -1;
  double Ms() const { return static_cast<double>(endNs - startNs) / 1e6; }
  double Since(const std::string& key) const { return (values.at(key) - static_cast<double>(startNs)) / 1e6; }
};

// Runs a program (no shell), its output read for key=value lines; the process's own figures.
Run Spawn(std::vector<std::string> words) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  Run run;
  pid_t pid = 0;
  run.startNs = MonotonicNanoseconds();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    throw std::runtime_error("cannot start " + words[0]);
  }
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
  close(out[0]);
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
  }
  run.endNs = MonotonicNanoseconds();
  run.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (auto eq = line.find('='); eq != std::string::npos) {
      try {
        run.values[line.substr(0, eq)] = std::stod(line.substr(eq + 1));
      } catch (const std::exception&) {
      }
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return run;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A temporary folder, removed with its contents.
struct Scratch {
  fs::path root;
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "lw-startup-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  std::string Fresh(const std::string& name) const {
    fs::remove_all(root / name);
    fs::create_directories(root / name);
    return (root / name).string();
  }
};

Scratch& SharedScratch() {
  static Scratch scratch;
  return scratch;
}

// Adds how long each step of the probe's start took ("phase_NAME_ns" lines, in the order of
// their times, each from the end of the one before; the first from the process start) as
// "NAME_ms", and the draw after the last as "draw_ms".
void AddPhases(const Run& run, std::map<std::string, std::vector<double>>& phases) {
  std::vector<std::pair<double, std::string>> ends;
  for (const auto& [key, value] : run.values) {
    if (key.rfind("phase_", 0) == 0 && key.size() > 9) ends.emplace_back(value, key.substr(6, key.size() - 9));
  }
  std::sort(ends.begin(), ends.end());
  ends.emplace_back(run.values.at("first_frame_ns"), "draw");
  double previous = static_cast<double>(run.startNs);
  for (const auto& [end, name] : ends) {
    phases[name + "_ms"].push_back((end - previous) / 1e6);
    previous = end;
  }
}

// The app side's first frame against the bare program's, alternating.
void ColdStart(benchmark::State& state, const char* where) {
  auto& scratch = SharedScratch();
  const bool window = std::string(where) == "window";
  std::vector<double> app, bare, bareSameRenderer, appLibraries, bareLibraries;
  std::map<std::string, std::vector<double>> phases;  // ms each step of the start took, each run
  for (auto _ : state) {
    Run ours = Spawn({LW_PROBE, "first-frame", where, scratch.Fresh("data"), scratch.Fresh("game")});
    Run base = Spawn({LW_BARE_SDL, where});
    // In a window, also the bare program with the renderer the app prefers (SDL's software one).
    Run same = window ? Spawn({LW_BARE_SDL, "window-software"}) : base;
    if (!ours.values.count("first_frame_ns") || !base.values.count("first_frame_ns") || !same.values.count("first_frame_ns")) {
      state.SkipWithError("no first frame (no display for the window?)");
      return;
    }
    app.push_back(ours.Since("first_frame_ns"));
    bare.push_back(base.Since("first_frame_ns"));
    bareSameRenderer.push_back(same.Since("first_frame_ns"));
    appLibraries.push_back(ours.values["libraries_mapped"]);
    bareLibraries.push_back(same.values["libraries_mapped"]);
    AddPhases(ours, phases);
    state.SetIterationTime(ours.Since("first_frame_ns") / 1000);
  }
  for (auto& [name, each] : phases) state.counters[name] = Median(each);
  state.counters["app_ms"] = Median(app);
  state.counters["bare_sdl_ms"] = Median(bare);
  state.counters["ratio"] = Median(app) / Median(bare);
  state.counters["libraries_mapped"] = Median(appLibraries);
  state.counters["bare_libraries_mapped"] = Median(bareLibraries);
  char libraries[64];
  std::snprintf(libraries, sizeof libraries, "%.0f", Median(appLibraries));
  char bareLibrariesText[64];
  std::snprintf(bareLibrariesText, sizeof bareLibrariesText, "%.0f for the bare program", Median(bareLibraries));
  if (window) {
    state.counters["bare_sdl_software_ms"] = Median(bareSameRenderer);
    state.counters["ratio_same_renderer"] = Median(app) / Median(bareSameRenderer);
    Bench::RatioTable::Add("cold start to first frame, window, software renderer",
                           Bench::RatioTable::Ratio(Median(app) / Median(bareSameRenderer)),
                           "a bare SDL2 software window that also skips the compose table", "<= 1.5x");
    Bench::RatioTable::Add("libraries mapped at the first frame, window", libraries, bareLibrariesText, "");
    state.SetLabel("aim: ratio_same_renderer <= 1.5");
  } else {
    Bench::RatioTable::Add("cold start to first frame, headless", Bench::RatioTable::Ratio(Median(app) / Median(bare)),
                           "a bare SDL2 program drawing one frame", "<= 1.8x");
    Bench::RatioTable::Add("libraries mapped at the first frame, headless", libraries, bareLibrariesText, "");
    state.SetLabel("aim: ratio <= 1.8");
  }
}

void BM_ColdStartHeadless(benchmark::State& state) { ColdStart(state, "headless"); }
void BM_ColdStartWindow(benchmark::State& state) { ColdStart(state, "window"); }

// Sets SDL hints through the environment for the probes started while it lives.
class ScopedHints {
 public:
  explicit ScopedHints(std::vector<std::pair<std::string, std::string>> hints) : hints_(std::move(hints)) {
    for (auto& [name, value] : hints_) setenv(name.c_str(), value.c_str(), 1);
  }
  ~ScopedHints() {
    for (auto& hint : hints_) unsetenv(hint.first.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::string>> hints_;
};

// `hints`: none for the app's own choice (SDL's software renderer, paced by the host, no vsync),
// its memory compared with the bare software window's; SDL_RENDER_DRIVER=opengl for the OpenGL
// renderer a user can choose (presents in vsync), compared with the bare OpenGL window's. Under
// Xvfb that is Mesa's software OpenGL, whose LLVM alone holds about 55 MB.
void WindowJourney(benchmark::State& state, std::vector<std::pair<std::string, std::string>> hints, bool software) {
  auto& scratch = SharedScratch();
  const ScopedHints scoped(std::move(hints));
  std::map<std::string, double> sums;
  std::vector<double> peaks, cataloguePeaks, barePeaks;  // the bare window's: the display stack's own share
  for (auto _ : state) {
    Run run = Spawn({LW_PROBE, "journey", scratch.Fresh("data"), scratch.Fresh("game")});
    if (run.exitCode != 0 || !run.values.count("menu_longest_frame_ms")) {
      state.SkipWithError("the journey did not reach the result screen (no display?)");
      return;
    }
    for (auto& [key, value] : run.values) sums[key] += value;
    peaks.push_back(run.peakRssMb);
    cataloguePeaks.push_back(run.values["catalogue_peak_rss_mb"]);
    barePeaks.push_back(Spawn({LW_BARE_SDL, software ? "window-software" : "window"}).peakRssMb);
    state.SetIterationTime(run.Ms() / 1000);
  }
  const double n = static_cast<double>(state.iterations());
  for (auto& [key, sum] : sums) state.counters[key] = sum / n;
  const double bare = Median(barePeaks);
  state.counters["peak_rss_mb"] = Median(peaks);
  state.counters["catalogue_peak_rss_mb"] = Median(cataloguePeaks);
  state.counters["bare_sdl_window_peak_rss_mb"] = bare;
  state.counters["catalogue_vs_bare_window"] = Median(cataloguePeaks) / bare;
  if (software) {
    Bench::RatioTable::Add("peak memory, start -> catalogue, before any install",
                           Bench::RatioTable::FigureAndRatio(Median(cataloguePeaks), "MB", Median(cataloguePeaks) / bare),
                           "a bare SDL2 software window", "<= 3x");
    Bench::RatioTable::Add("peak memory, start -> catalogue -> manual install",
                           Bench::RatioTable::FigureAndRatio(Median(peaks), "MB", Median(peaks) / bare),
                           "a bare SDL2 software window", "");
  }
  state.SetLabel("aims: menu_longest_frame_ms <= 25, transition interval 16.7 +- 1 ms, catalogue_vs_bare_window <= 3");
}

void BM_WindowJourney(benchmark::State& state) { WindowJourney(state, {}, true); }
void BM_WindowJourneyOpenGl(benchmark::State& state) { WindowJourney(state, {{"SDL_RENDER_DRIVER", "opengl"}}, false); }


void BM_LongRunMemory(benchmark::State& state) {
  auto& scratch = SharedScratch();
  for (auto _ : state) {
    Run run = Spawn({LW_PROBE, "long-run", scratch.Fresh("data"), scratch.Fresh("game"), "10"});
    if (!run.values.count("rss_end_kb") || run.values["rss_first_minute_kb"] <= 0) {
      state.SkipWithError("the long run did not finish");
      return;
    }
    state.counters["rss_first_minute_mb"] = run.values["rss_first_minute_kb"] / 1024;
    state.counters["rss_after_10_minutes_mb"] = run.values["rss_end_kb"] / 1024;
    state.counters["ratio"] = run.values["rss_end_kb"] / run.values["rss_first_minute_kb"];
    Bench::RatioTable::Add("memory after a 10-minute journey (virtual time)",
                           Bench::RatioTable::Ratio(run.values["rss_end_kb"] / run.values["rss_first_minute_kb"]),
                           "after its first minute", "<= 1.2x");
    state.SetIterationTime(run.Ms() / 1000);
  }
  state.SetLabel("aim: ratio <= 1.2");
}

constexpr const char* kManifest = R"({"format_version": 2, "header": {"name": "%s", "description": "bench",
  "uuid": "%s", "version": [1, 0, 0], "min_engine_version": [1, 20, 0]},
  "modules": [{"type": "resources", "uuid": "%s", "version": [1, 0, 0]}]})";

// A resource pack zipped from `files` (name, size) of random bytes.
fs::path MakeAddon(const std::string& name, const std::vector<std::pair<std::string, std::size_t>>& files,
                   const std::string& headerUuid, const std::string& moduleUuid) {
  auto& scratch = SharedScratch();
  const fs::path pack = scratch.Fresh("pack-" + name);
  char manifest[1024];
  std::snprintf(manifest, sizeof manifest, kManifest, name.c_str(), headerUuid.c_str(), moduleUuid.c_str());
  std::ofstream(fs::path(pack) / "manifest.json") << manifest;
  std::mt19937_64 random(7);
  for (auto& [file, size] : files) {
    fs::create_directories((fs::path(pack) / file).parent_path());
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random() % 64 + 32);
    std::ofstream(fs::path(pack) / file, std::ios::binary) << bytes;
  }
  const fs::path addon = scratch.root / (name + ".mcpack");
  const fs::path previous = fs::current_path();
  fs::current_path(pack);
  // No folder entries: the plugin counts entries against its limit.
  Spawn({"/usr/bin/zip", "-q", "-r", "-X", "-D", addon.string(), "."});
  fs::current_path(previous);
  fs::remove_all(pack);
  return addon;
}

std::vector<std::string> TrivialJavaCommand() {
  std::vector<std::string> words{LW_JAVA};
  for (auto& option : Platform::Java::JavaVm::FixedOptions()) words.push_back(option);
  const std::string plugin = std::string(LW_PROGRAM_DIR) + "/plugin/";
  const std::string hostJar = plugin + "loomwing-host.jar", pluginJar = plugin + "loomwing-plugin.jar";
  // The archive exactly when the program's VM gets it.
  const std::string archive =
      Platform::Java::ClassArchive(LW_PROGRAM_DIR, {}, Platform::Java::ClassArchive::RuntimeOf(LW_JAVA), {hostJar, pluginJar})
          .BesideProgram();
  if (!archive.empty()) words.push_back("-XX:SharedArchiveFile=" + archive);
  words.push_back("-cp");
  words.push_back(hostJar + ":" + pluginJar + ":" + LW_TRIVIAL_JAR);
  words.push_back("Trivial");
  return words;
}

void BM_ImportVersusJavaFloor(benchmark::State& state) {
  // 1 MB of 16 kB files of random text.
  std::vector<std::pair<std::string, std::size_t>> files;
  for (int i = 0; i < 64; ++i) files.emplace_back("textures/t" + std::to_string(i) + ".txt", 16 * 1024);
  static const fs::path addon = MakeAddon("bench_one_mb", files, "3f0e2a51-8c4d-4b7e-9a61-0d2c5e7f9b13",
                                          "a7c94e02-1b3d-4f58-8e6a-2c9d0b4f6e71");
  auto& scratch = SharedScratch();
  std::vector<double> import, floor;
  for (auto _ : state) {
    Run ours = Spawn({LW_PROGRAM, "import", addon.string(), "--game-dir", scratch.Fresh("game")});
    Run java = Spawn(TrivialJavaCommand());
    if (ours.exitCode != 0 || java.exitCode != 0) {
      state.SkipWithError("the import or the trivial Java program failed");
      return;
    }
    import.push_back(ours.Ms());
    floor.push_back(java.Ms());
    state.SetIterationTime(ours.Ms() / 1000);
  }
  state.counters["import_ms"] = Median(import);
  state.counters["trivial_java_ms"] = Median(floor);
  state.counters["ratio"] = Median(import) / Median(floor);
  Bench::RatioTable::Add("command-line import of 1 MB", Bench::RatioTable::Ratio(Median(import) / Median(floor)),
                         "a bare JVM start with the same options", "<= 1.6x");
  state.SetLabel("aim: ratio <= 1.6");
}

// A game folder holding `count` resource packs, each a folder with a manifest.
std::string GameFolderWithPacks(int count) {
  const std::string game = SharedScratch().Fresh("game-" + std::to_string(count) + "-packs");
  for (int i = 0; i < count; ++i) {
    const fs::path pack = fs::path(game) / "resource_packs" / ("pack_" + std::to_string(i));
    fs::create_directories(pack);
    char header[40], module[40], name[32];
    std::snprintf(header, sizeof header, "%08x-1111-4222-8333-%012x", i, i);
    std::snprintf(module, sizeof module, "%08x-2222-4333-8444-%012x", i, i);
    std::snprintf(name, sizeof name, "Pack %d", i);
    char manifest[1024];
    std::snprintf(manifest, sizeof manifest, kManifest, name, header, module);
    std::ofstream(pack / "manifest.json") << manifest;
  }
  return game;
}

void BM_ListVersusJavaFloor(benchmark::State& state) {
  const std::string game = GameFolderWithPacks(1000);
  std::vector<double> list, floor;
  for (auto _ : state) {
    Run ours = Spawn({LW_PROGRAM, "list", "--game-dir", game});
    Run java = Spawn(TrivialJavaCommand());
    if (ours.exitCode != 0 || java.exitCode != 0) {
      state.SkipWithError("list or the trivial Java program failed");
      return;
    }
    list.push_back(ours.Ms());
    floor.push_back(java.Ms());
    state.SetIterationTime(ours.Ms() / 1000);
  }
  state.counters["list_ms"] = Median(list);
  state.counters["trivial_java_ms"] = Median(floor);
  state.counters["ratio"] = Median(list) / Median(floor);
  Bench::RatioTable::Add("`list` with 1,000 installed packs", Bench::RatioTable::Ratio(Median(list) / Median(floor)),
                         "a bare JVM start with the same options", "<= 1.5x");
  state.SetLabel("aim: ratio <= 1.5");
}

void BM_ManyFileImportMemory(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  std::vector<std::pair<std::string, std::size_t>> files;
  for (int i = 0; i < count; ++i) {
    files.emplace_back("textures/d" + std::to_string(i / 500) + "/f" + std::to_string(i) + ".json", 80);
  }
  const fs::path addon = MakeAddon("bench_many_" + std::to_string(count), files, "5d2b7c90-4e1a-4c3f-8b27-6f0a9d1e3c45",
                                   "c1e8f3a6-7b2d-4a90-9e5c-3d6b0f2a8e17");
  auto& scratch = SharedScratch();
  double peak = 0;
  for (auto _ : state) {
    Run run = Spawn({LW_PROGRAM, "import", addon.string(), "--game-dir", scratch.Fresh("game")});
    if (run.exitCode != 0) {
      state.SkipWithError("the import failed (the plugin may refuse this many files)");
      return;
    }
    peak = std::max(peak, run.peakRssMb);
    state.SetIterationTime(run.Ms() / 1000);
  }
  state.counters["files"] = count;
  state.counters["peak_rss_mb"] = peak;
  char measure[64];
  std::snprintf(measure, sizeof measure, "peak memory of the import of %d small files", count);
  char figure[32];
  std::snprintf(figure, sizeof figure, "%.0f MB", peak);
  Bench::RatioTable::Add(measure, figure, "", "<= 80 MB");
  state.SetLabel("aim: peak_rss_mb <= 80");
}

}  // namespace

BENCHMARK(BM_ColdStartHeadless)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStartWindow)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowJourney)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowJourneyOpenGl)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongRunMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportVersusJavaFloor)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListVersusJavaFloor)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);
// An add-on of just under ten thousand files, and one of twenty thousand (the plugin takes up to 100,000).
BENCHMARK(BM_ManyFileImportMemory)->Arg(9990)->Arg(20000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return Bench::RatioTable::RunBenchmarksAndPrint(argc, argv); }
