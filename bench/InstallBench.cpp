// Staging and importing a large add-on, against the plain tools a user would otherwise use:
//   staging (the old staged copy deleted, the packaged file copied beside it and renamed into
//   place) against deleting and `cp` of the same file; aim: at most 1.3 times as long;
//   importing it through the installer plugin (ApplyMod until its report reaches the main
//   thread) against `unzip` of the same archive; aim: at most 1.5 times as long;
//   importing an add-on of 20,000 small files (the size of the game's own resource pack) against
//   `unzip` of it, aim: at most 1.0 times as long; and importing it again once installed against
//   that fresh import, aim: at most 0.3 times as long (the manifests answer, nothing is unpacked).
// The add-on is a valid resource pack of about 64 MB of incompressible content, made once in a
// temporary folder. Both sides of a pair run in the same iteration, so they see the same disk and
// page cache. Counters: the mean milliseconds of each side and their ratio.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "install/MinecraftPlugin.h"
#include "platform/java/Java.h"
#include "platform/log/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/scene/Clock.h"
#include "platform/scene/MainThreadDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/services/SystemOpener.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kAddonName = "loomwing_bench_64mb.mcpack";
constexpr const char* kManyFilesName = "loomwing_bench_20k.mcpack";
constexpr std::size_t kManyFiles = 20000;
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

// Runs a program (no shell) and waits for it; throws when it fails.
void RunProgram(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + words[0]);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(words[0] + " failed");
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
    // zip keeps incompressible entries stored, as add-on makers' tools do.
    const fs::path previous = fs::current_path();
    fs::current_path(pack);
    RunProgram({"zip", "-q", "-r", "-X", Packaged().string(), "."});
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
  }
  fs::path ManyFiles() const { return root / kManyFilesName; }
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

void ReportPair(benchmark::State& state, double ours, double reference, const char* oursName, const char* referenceName) {
  const double iterations = static_cast<double>(state.iterations());
  state.counters[oursName] = ours / iterations;
  state.counters[referenceName] = reference / iterations;
  state.counters["ratio"] = ours / reference;
  state.counters["MB"] = static_cast<double>(fs::file_size(SharedWorkspace().Packaged())) / 1e6;
}

void BM_StagingVersusCp(benchmark::State& state) {
  Workspace& workspace = SharedWorkspace();
  Installer& installer = SharedInstaller();
  const fs::path copy = workspace.root / "cp" / kAddonName;
  fs::create_directories(copy.parent_path());
  installer.Bridge().AddModFromApp(kAddonName);  // warms the page cache for both sides
  double staging = 0;
  double cp = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    installer.Bridge().AddModFromApp(kAddonName);
    const auto staged = Clock::now() - start;

    // Staging replaces the staged copy; the copy replaces its target the same way.
    start = Clock::now();
    fs::remove(copy);
    RunProgram({"cp", workspace.Packaged().string(), copy.string()});
    const auto copied = Clock::now() - start;

    staging += Milliseconds(staged);
    cp += Milliseconds(copied);
    state.SetIterationTime(std::chrono::duration<double>(staged).count());
  }
  ReportPair(state, staging, cp, "staging_ms", "cp_ms");
  state.SetLabel("aim: ratio <= 1.3");
}

void BM_ImportVersusUnzip(benchmark::State& state) {
  Workspace& workspace = SharedWorkspace();
  Installer& installer = SharedInstaller();
  installer.Bridge().AddModFromApp(kAddonName);
  const fs::path staged = workspace.data / "addons" / kAddonName;
  const fs::path unzipped = workspace.root / "unzip";
  bool reported = false;
  std::string error;
  installer.ReportTo(reported, error);
  double import = 0;
  double unzip = 0;
  for (auto _ : state) {
    fs::remove_all(workspace.game / "resource_packs");
    reported = false;
    auto start = Clock::now();
    // Already staged: applied at once, with an empty save name.
    installer.Bridge().AddModFromNetwork("https://unused.invalid/", kAddonName);
    if (!installer.WaitFor([&] { return reported; }) || !error.empty()) {
      state.SkipWithError(("the import failed: " + error).c_str());
      return;
    }
    const auto imported = Clock::now() - start;

    fs::remove_all(unzipped);
    start = Clock::now();
    RunProgram({"unzip", "-q", "-o", staged.string(), "-d", unzipped.string()});
    const auto extracted = Clock::now() - start;

    import += Milliseconds(imported);
    unzip += Milliseconds(extracted);
    state.SetIterationTime(std::chrono::duration<double>(imported).count());
  }
  ReportPair(state, import, unzip, "import_ms", "unzip_ms");
  state.SetLabel("aim: ratio <= 1.5");
}

// Fresh import against unzip, then the same import again once installed against the fresh one.
void BM_ManyFilesImportAndReimport(benchmark::State& state) {
  Workspace& workspace = SharedWorkspace();
  Installer& installer = SharedInstaller();
  const fs::path unzipped = workspace.root / "unzip-many";
  bool reported = false;
  std::string error;
  installer.ReportTo(reported, error);
  Platform::Java::JavaObject plugin = Platform::Java::JavaObject::New("com.loomwing.mcplugin.PluginMinecraft");
  auto importOnce = [&] {
    reported = false;
    const auto start = Clock::now();
    Platform::Java::CallStaticVoid(plugin, "ApplyMod", workspace.ManyFiles().string(), std::string("Many"),
                                   std::string("com.loomwing.mods.provider"));
    if (!installer.WaitFor([&] { return reported; }) || !error.empty()) {
      throw std::runtime_error("the import failed: " + error);
    }
    return Clock::now() - start;
  };
  double fresh = 0;
  double unzip = 0;
  double again = 0;
  try {
    for (auto _ : state) {
      fs::remove_all(workspace.game / "resource_packs");
      const auto imported = importOnce();
      const auto reimported = importOnce();

      fs::remove_all(unzipped);
      const auto start = Clock::now();
      RunProgram({"unzip", "-q", "-o", workspace.ManyFiles().string(), "-d", unzipped.string()});
      const auto extracted = Clock::now() - start;

      fresh += Milliseconds(imported);
      again += Milliseconds(reimported);
      unzip += Milliseconds(extracted);
      state.SetIterationTime(std::chrono::duration<double>(imported).count());
    }
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
    return;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["import_ms"] = fresh / iterations;
  state.counters["unzip_ms"] = unzip / iterations;
  state.counters["reimport_ms"] = again / iterations;
  state.counters["import_vs_unzip"] = fresh / unzip;
  state.counters["reimport_vs_import"] = again / fresh;
  state.SetLabel("aim: import_vs_unzip <= 1.0, reimport_vs_import <= 0.3");
}

}  // namespace

BENCHMARK(BM_ManyFilesImportAndReimport)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StagingVersusCp)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportVersusUnzip)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
