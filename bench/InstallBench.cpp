// Staging and importing add-ons, against the plain tools a user would otherwise use:
//   staging (the old staged copy deleted, the packaged file copied beside it and renamed into
//   place) against deleting and `cp` of the same file; aim: at most 1.3 times as long;
//   importing a 64 MB add-on of stored (incompressible) entries through the installer plugin
//   (ApplyMod until its report reaches the main thread) against `bsdtar -xf` and `unzip` of the
//   same archive; aim: at most 1.3 times bsdtar;
//   importing a game-sized pack of 18,000 files (textures, JSON, a few sounds, as the game's own
//   resource pack) against bsdtar and unzip; aim: at most 1.0 times bsdtar;
//   importing an add-on of 20,000 small files against bsdtar and unzip (aim: at most 0.9 times
//   bsdtar), with the CPU time of each; and importing it again once installed against that
//   fresh import, aim: at most 0.3 times as long (the manifests answer, nothing is unpacked).
// The add-ons are valid resource packs made once in a temporary folder. Every side of a pair
// runs in the same iteration, so they see the same disk and page cache. Counters: the median
// milliseconds of each side and their ratios; the table at the end quotes them.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "RatioTable.h"
#include "install/MinecraftPlugin.h"
#include "platform/java/Java.h"
#include "platform/log/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/scene/Clock.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/services/SystemOpener.h"

using namespace LoomwingMods::Install;

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kAddonName = "loomwing_bench_64mb.mcpack";
constexpr const char* kManyFilesName = "loomwing_bench_20k.mcpack";
constexpr std::size_t kManyFiles = 20000;
constexpr const char* kGameSizedName = "loomwing_bench_game_sized.mcpack";
constexpr std::size_t kGameSizedFiles = 18000;
constexpr std::size_t kBlobCount = 8;
constexpr std::size_t kBlobBytes = 8 * 1024 * 1024;

constexpr const char* kManifest = R"({
  "format_version": 2,
  "header": {
    "name": "Bench Noise",
    "description": "64 MB of noise textures for the install benchmark",
    "uuid": "6b1d3c0e-5a7f-4e2b-9c81-2f4d6a8b0c13",
    "version": [1, 0, 0],
    "min_engine_version": [1, 20, 0]
  },
  "modules": [
    {"type": "resources", "uuid": "0e9a7c55-1d3b-4f60-8a2e-7b5c9d1f3a24", "version": [1, 0, 0]}
  ]
})";

double Milliseconds(Clock::duration elapsed) { return std::chrono::duration<double, std::milli>(elapsed).count(); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double CpuMilliseconds(const rusage& usage) {
  auto ms = [](const timeval& time) { return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The CPU milliseconds this process has used so far, on all its threads (the plugin's VM too).
double OwnCpuMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return CpuMilliseconds(usage);
}

// Runs a program (no shell) and waits for it; throws when it fails. Answers its CPU milliseconds.
double RunProgram(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + words[0]);
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(words[0] + " failed");
  return CpuMilliseconds(usage);
}

// One run of each archiver over `archive` into a fresh folder: {milliseconds, CPU milliseconds}.
struct ToolRun {
  double ms = 0;
  double cpuMs = 0;
};

ToolRun Unzip(const fs::path& archive, const fs::path& into) {
  fs::remove_all(into);
  const auto start = Clock::now();
  const double cpu = RunProgram({"unzip", "-q", "-o", archive.string(), "-d", into.string()});
  return {Milliseconds(Clock::now() - start), cpu};
}

ToolRun Bsdtar(const fs::path& archive, const fs::path& into) {
  fs::remove_all(into);
  fs::create_directories(into);
  const auto start = Clock::now();
  const double cpu = RunProgram({"bsdtar", "-xf", archive.string(), "-C", into.string()});
  return {Milliseconds(Clock::now() - start), cpu};
}

void WriteNoise(const fs::path& file, std::mt19937_64& random) {
  std::vector<std::uint64_t> words(kBlobBytes / sizeof(std::uint64_t));
  for (auto& word : words) word = random();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(words.data()),
                                              static_cast<std::streamsize>(kBlobBytes));
}

// The benchmark's folders: the packaged assets, the data folder, the game folder, the tools' targets.
struct Workspace {
  fs::path root;
  fs::path assets;
  fs::path data;
  fs::path game;
  fs::path Packaged() const { return assets / "addons" / kAddonName; }

  Workspace() {
    std::string pattern = (fs::temp_directory_path() / "lw-install-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root = pattern;
    assets = root / "assets";
    data = root / "data";
    game = root / "game" / "com.mojang";
    fs::create_directories(assets / "addons");
    fs::create_directories(game);
    MakeAddon();
  }
  ~Workspace() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  void MakeAddon() const {
    const fs::path pack = root / "pack";
    fs::create_directories(pack / "textures" / "noise");
    std::ofstream(pack / "manifest.json") << kManifest;
    std::mt19937_64 random(20240101);
    for (std::size_t i = 0; i < kBlobCount; ++i) {
      WriteNoise(pack / "textures" / "noise" / ("noise_" + std::to_string(i) + ".bin"), random);
    }
    // Stored, as tools that know a format is compressed already store it (zip would otherwise
    // deflate even noise, into stored blocks inside a deflated entry).
    const fs::path previous = fs::current_path();
    fs::current_path(pack);
    RunProgram({"zip", "-q", "-r", "-X", "-n", ".bin", Packaged().string(), "."});
    fs::current_path(previous);
    fs::remove_all(pack);
    MakeManyFilesAddon();
  }

  // Small textures and JSON files in a few hundred folders, deflated as zip does by default.
  void MakeManyFilesAddon() const {
    const fs::path pack = root / "many";
    fs::create_directories(pack);
    std::ofstream(pack / "manifest.json") << kManifest;
    std::mt19937_64 random(7);
    for (std::size_t i = 0; i < kManyFiles; ++i) {
      const fs::path folder = pack / "textures" / ("set_" + std::to_string(i % 400));
      if (i < 400) fs::create_directories(folder);
      std::ofstream file(folder / ("tile_" + std::to_string(i) + (i % 3 == 0 ? ".json" : ".png")), std::ios::binary);
      std::string body(200 + random() % 1800, ' ');
      for (std::size_t at = 0; at < body.size(); at += 1 + random() % 7) body[at] = static_cast<char>('a' + random() % 26);
      file << body;
    }
    const fs::path previous = fs::current_path();
    fs::current_path(pack);
    RunProgram({"zip", "-q", "-r", "-X", ManyFiles().string(), "."});
    fs::current_path(previous);
    fs::remove_all(pack);
    MakeGameSizedAddon();
  }
  fs::path ManyFiles() const { return root / kManyFilesName; }

  // Shaped like the game's own resource pack: in a few hundred folders, textures of a few
  // kilobytes that do not compress (zip stores them), JSON that does, and a few sounds of a
  // hundred kilobytes or more, stored.
  void MakeGameSizedAddon() const {
    const fs::path pack = root / "game_sized";
    fs::create_directories(pack);
    std::ofstream(pack / "manifest.json") << kManifest;
    std::mt19937_64 random(18000);
    for (std::size_t i = 0; i < kGameSizedFiles; ++i) {
      const char* kind = i % 50 == 0 ? "sounds" : i % 3 == 0 ? "models" : "textures";
      const fs::path folder = pack / kind / ("group_" + std::to_string(i % 300));
      fs::create_directories(folder);
      std::string body;
      if (kind[0] == 'm') {
        body.assign(300 + random() % 3000, ' ');
        for (std::size_t at = 0; at < body.size(); at += 1 + random() % 5) body[at] = static_cast<char>('a' + random() % 26);
      } else {
        body.resize(kind[0] == 's' ? 100000 + random() % 200000 : 500 + random() % 8000);
        for (auto& byte : body) byte = static_cast<char>(random());
      }
      std::ofstream(folder / ("f" + std::to_string(i) + (kind[0] == 's' ? ".ogg" : kind[0] == 'm' ? ".json" : ".png")),
                    std::ios::binary)
          << body;
    }
    const fs::path previous = fs::current_path();
    fs::current_path(pack);
    RunProgram({"zip", "-q", "-r", "-X", GameSized().string(), "."});
    fs::current_path(previous);
    fs::remove_all(pack);
  }
  fs::path GameSized() const { return root / kGameSizedName; }
};

// One scene with the bridge, configured on the workspace, and a way to wait for the plugin's report.
struct Installer {
  Platform::RealClock clock;
  std::unique_ptr<Platform::Scene> scene;
  std::mutex mutex;
  std::condition_variable posted;
  bool wakeup = false;

  explicit Installer(const Workspace& workspace) {
    Platform::Log::SetConsoleLevel(Platform::Log::Level::Warning);
    Platform::DataFolder::SetOverride(workspace.data);
    Platform::SystemOpener::Set(std::make_shared<Platform::RecordingOpener>());
    InstallerConfig config;
    config.classPath = {LW_PLUGIN_JAR};
    config.packagedAssetsFolder = workspace.assets;
    config.settings = {{"game.dir", workspace.game.string()}};
    MinecraftPlugin::Configure(config);
    Platform::MainThreadDispatcher::SetWakeup([this] {
      std::lock_guard lock(mutex);
      wakeup = true;
      posted.notify_all();
    });
    scene = std::make_unique<Platform::Scene>(clock);
    scene->Start();
  }
  ~Installer() { Platform::MainThreadDispatcher::SetWakeup({}); }

  MinecraftPlugin& Bridge() { return *MinecraftPlugin::Instance(); }

  // The plugin's next reports set `reported`, and a failure's message `error`.
  void ReportTo(bool& reported, std::string& error) {
    Bridge().SetCallbacks([&reported] { reported = true; },
                          [&reported, &error](const std::string& message) {
                            reported = true;
                            error = message;
                          });
  }

  // Runs posted actions until `done`; false after a minute without it.
  bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    for (;;) {
      Platform::MainThreadDispatcher::RunPending();
      if (done()) return true;
      std::unique_lock lock(mutex);
      if (!posted.wait_until(lock, deadline, [&] { return wakeup; })) return false;
      wakeup = false;
    }
  }
};

Workspace& SharedWorkspace() {
  static Workspace workspace;
  return workspace;
}

Installer& SharedInstaller() {
  static Installer installer(SharedWorkspace());
  return installer;
}

void BM_StagingVersusCp(benchmark::State& state) {
  Workspace& workspace = SharedWorkspace();
  Installer& installer = SharedInstaller();
  const fs::path copy = workspace.root / "cp" / kAddonName;
  fs::create_directories(copy.parent_path());
  installer.Bridge().AddModFromApp(kAddonName);  // warms the page cache for both sides
  std::vector<double> staging, cp;
  for (auto _ : state) {
    auto start = Clock::now();
    installer.Bridge().AddModFromApp(kAddonName);
    const auto staged = Clock::now() - start;

    // Staging replaces the staged copy; the copy replaces its target the same way.
    start = Clock::now();
    fs::remove(copy);
    RunProgram({"cp", workspace.Packaged().string(), copy.string()});
    const auto copied = Clock::now() - start;

    staging.push_back(Milliseconds(staged));
    cp.push_back(Milliseconds(copied));
    state.SetIterationTime(std::chrono::duration<double>(staged).count());
  }
  state.counters["staging_ms"] = Median(staging);
  state.counters["cp_ms"] = Median(cp);
  state.counters["ratio"] = Median(staging) / Median(cp);
  Bench::RatioTable::Add("staging of a 64 MB add-on", Bench::RatioTable::Ratio(Median(staging) / Median(cp)), "`cp`",
                         "<= 1.3x");
  state.SetLabel("aim: ratio <= 1.3");
}

// Imports `archive` (through ApplyMod, as the manual install does) and runs both archivers over
// it, each iteration; the game folder's packs are removed first.
class ImportVersusTools {
 public:
  ImportVersusTools(const fs::path& archive, std::string saveName) : archive_(archive), saveName_(std::move(saveName)) {
    SharedInstaller().ReportTo(reported_, error_);
  }

  // False (with the reason) when the import fails.
  bool RunOnce(std::string& failure) {
    Workspace& workspace = SharedWorkspace();
    fs::remove_all(workspace.game / "resource_packs");
    const double cpuBefore = OwnCpuMilliseconds();
    const auto imported = Import();
    if (!imported) {
      failure = "the import failed: " + error_;
      return false;
    }
    importCpu_.push_back(OwnCpuMilliseconds() - cpuBefore);
    import_.push_back(Milliseconds(*imported));
    const ToolRun unzip = Unzip(archive_, workspace.root / "unzip");
    const ToolRun bsdtar = Bsdtar(archive_, workspace.root / "bsdtar");
    unzip_.push_back(unzip.ms);
    unzipCpu_.push_back(unzip.cpuMs);
    bsdtar_.push_back(bsdtar.ms);
    bsdtarCpu_.push_back(bsdtar.cpuMs);
    return true;
  }

  // The import alone, once more (the pack is installed now); nullopt when it failed.
  std::optional<Clock::duration> Import() {
    reported_ = false;
    error_.clear();
    const auto start = Clock::now();
    Platform::Java::CallStaticVoid(plugin_, "ApplyMod", archive_.string(), saveName_, std::string("com.loomwing.mods.provider"));
    if (!SharedInstaller().WaitFor([&] { return reported_; }) || !error_.empty()) return std::nullopt;
    return Clock::now() - start;
  }

  double ImportMs() const { return Median(import_); }
  double VersusBsdtar() const { return Median(import_) / Median(bsdtar_); }

  void Report(benchmark::State& state, const std::string& measure, const char* aim) const {
    state.counters["import_ms"] = Median(import_);
    state.counters["bsdtar_ms"] = Median(bsdtar_);
    state.counters["unzip_ms"] = Median(unzip_);
    state.counters["import_vs_bsdtar"] = VersusBsdtar();
    state.counters["import_vs_unzip"] = Median(import_) / Median(unzip_);
    state.counters["import_cpu_ms"] = Median(importCpu_);
    state.counters["bsdtar_cpu_ms"] = Median(bsdtarCpu_);
    state.counters["unzip_cpu_ms"] = Median(unzipCpu_);
    state.counters["MB"] = static_cast<double>(fs::file_size(archive_)) / 1e6;
    char now[160];
    std::snprintf(now, sizeof now, "%.2fx (%.0f ms vs %.0f ms); %.2fx unzip, at %.2fx bsdtar's and %.2fx unzip's CPU",
                  VersusBsdtar(), Median(import_), Median(bsdtar_), Median(import_) / Median(unzip_),
                  Median(importCpu_) / Median(bsdtarCpu_), Median(importCpu_) / Median(unzipCpu_));
    Bench::RatioTable::Add(measure, now, "`bsdtar -xf` (and `unzip`)", aim);
  }

 private:
  fs::path archive_;
  std::string saveName_;
  bool reported_ = false;
  std::string error_;
  Platform::Java::JavaObject plugin_ = Platform::Java::JavaObject::New("com.loomwing.mcplugin.PluginMinecraft");
  std::vector<double> import_, importCpu_, unzip_, unzipCpu_, bsdtar_, bsdtarCpu_;
};

void ImportAgainstTools(benchmark::State& state, const fs::path& archive, const std::string& measure, const char* aim) {
  SharedInstaller();
  ImportVersusTools pair(archive, "");
  for (auto _ : state) {
    std::string failure;
    if (!pair.RunOnce(failure)) {
      state.SkipWithError(failure.c_str());
      return;
    }
    state.SetIterationTime(pair.ImportMs() / 1000);
  }
  pair.Report(state, measure, aim);
  state.SetLabel(std::string("aim: import_vs_bsdtar ") + aim);
}

void BM_StoredImportVersusTools(benchmark::State& state) {
  ImportAgainstTools(state, SharedWorkspace().Packaged(), "import of a 64 MB add-on of stored entries", "<= 1.3x");
}

void BM_GameSizedImportVersusTools(benchmark::State& state) {
  ImportAgainstTools(state, SharedWorkspace().GameSized(), "import of an 18,000-file game-sized pack", "<= 1.0x");
}

// Fresh import against the archivers, then the same import again once installed against the fresh one.
void BM_ManyFilesImportAndReimport(benchmark::State& state) {
  SharedInstaller();
  ImportVersusTools pair(SharedWorkspace().ManyFiles(), "Many");
  std::vector<double> again;
  for (auto _ : state) {
    std::string failure;
    if (!pair.RunOnce(failure)) {
      state.SkipWithError(failure.c_str());
      return;
    }
    const auto reimported = pair.Import();
    if (!reimported) {
      state.SkipWithError("the second import failed");
      return;
    }
    again.push_back(Milliseconds(*reimported));
    state.SetIterationTime(pair.ImportMs() / 1000);
  }
  pair.Report(state, "import of 20,000 small files", "<= 0.9x");
  state.counters["reimport_ms"] = Median(again);
  state.counters["reimport_vs_import"] = Median(again) / pair.ImportMs();
  Bench::RatioTable::Add("the same import again, once installed", Bench::RatioTable::Ratio(Median(again) / pair.ImportMs()),
                         "the fresh import", "<= 0.3x");
  state.SetLabel("aim: import_vs_bsdtar <= 0.9, reimport_vs_import <= 0.3");
}

}  // namespace

BENCHMARK(BM_ManyFilesImportAndReimport)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameSizedImportVersusTools)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StagingVersusCp)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoredImportVersusTools)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return Bench::RatioTable::RunBenchmarksAndPrint(argc, argv); }
