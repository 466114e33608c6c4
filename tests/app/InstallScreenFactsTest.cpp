// The install screen in the real scene, with the real plugin and the packaged add-ons: what it
// says of each add-on's version, packs and lowest game version is what the add-on's own
// manifests declare (read here from the content sources), in the player's language; until the
// plugin has answered it says it is reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/AppInScene.h"
#include "platform/json/Json.h"
#include "platform/localization/Localization.h"
#include "ui/windows/WindowsManager.h"

namespace {

namespace fs = std::filesystem;
using Platform::Json::Document;
using Platform::Json::Value;
using Platform::Localization::Localization;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A manifest's version, an array of three numbers or a text.
std::string VersionText(const Value& version) {
  if (version.IsString()) return version.String();
  std::string text;
  for (std::size_t i = 0; i < version.Size(); ++i) text += (i ? "." : "") + std::to_string(version.At(i).Int());
  return text;
}

struct Pack {
  std::string piece;  // as English names it inside a sentence
  std::string version;
  std::vector<int> minEngine;
};

// What the content sources say of one catalogue add-on, behavior pack first.
std::vector<Pack> PacksOf(const Value& addon) {
  std::string folder = addon["modFileName"].String();
  folder = folder.substr(0, folder.rfind('.'));
  std::vector<Pack> packs;
  for (std::size_t i = 0; i < addon["packs"].Size(); ++i) {
    const auto entry = addon["packs"].At(i);
    const auto text = ReadFile(fs::path(LW_CONTENT_DIR) / folder / entry["folder"].String() / "manifest.json");
    const auto manifest = Document::Parse(text);
    EXPECT_TRUE(manifest) << folder << "/" << entry["folder"].String();
    if (!manifest) continue;
    const auto header = manifest->Root()["header"];
    const bool resources = manifest->Root()["modules"].At(0)["type"].String() == "resources";
    Pack pack{resources ? "resource pack" : "behavior pack", VersionText(header["version"]), {}};
    for (std::size_t n = 0; n < header["min_engine_version"].Size(); ++n) pack.minEngine.push_back(header["min_engine_version"].At(n).Int());
    packs.push_back(pack);
  }
  std::stable_sort(packs.begin(), packs.end(), [](const Pack& a, const Pack& b) { return a.piece < b.piece; });
  return packs;
}

// The English page for those packs, as a player should read it.
std::string ExpectedFacts(const std::vector<Pack>& packs) {
  std::vector<int> game;
  for (const auto& pack : packs) game = std::max(game, pack.minEngine);
  std::string gameVersion = std::to_string(game.at(0)) + "." + std::to_string(game.at(1));
  if (game.at(2) != 0) gameVersion += "." + std::to_string(game.at(2));
  const bool oneVersion = std::all_of(packs.begin(), packs.end(), [&](const Pack& p) { return p.version == packs[0].version; });
  std::string versions = oneVersion ? packs[0].version : "";
  std::string inside;
  for (std::size_t i = 0; i < packs.size(); ++i) {
    const std::string joint = i == 0 ? "" : " and ";
    if (!oneVersion) versions += joint + packs[i].version + " (" + packs[i].piece + ")";
    inside += joint + packs[i].piece;
  }
  return "Works with <b>Minecraft Bedrock " + gameVersion + "</b> and newer.\nAdd-on version: " + versions +
         "\nInside: " + inside;
}

class InstallScreenFacts : public Testing::AppInScene {
 public:
  void TearDown() override {
    Localization::Instance().SetCurrentLanguage("English");
    AppInScene::TearDown();
  }
  void Open(int id) {
    session->Scene().FindComponent<LoomwingMods::WindowsManager>()->ShowInstallModScreen(id);
    runner->RunFrames(2);
  }
  std::string Facts() const { return Text("Install/Versions"); }
};

TEST_F(InstallScreenFacts, StateWhatEachPackagedAddOnsManifestsDeclare) {
  // Opened before the app has asked the plugin: nothing is known yet, and it says so.
  StartApp(false, {}, 0.1);
  Localization::Instance().SetCurrentLanguage("English");
  Open(0);
  EXPECT_EQ(Facts(), "Reading the add-on…");
  WaitFor([&] { return Facts() != "Reading the add-on…"; });

  const auto catalogue = Document::Parse(ReadFile(fs::path(LW_CONTENT_DIR) / "catalogue.json"));
  ASSERT_TRUE(catalogue);
  const auto addons = catalogue->Root()["addons"];
  ASSERT_EQ(addons.Size(), 8u);
  for (std::size_t i = 0; i < addons.Size(); ++i) {
    const int id = addons.At(i)["id"].Int();
    SCOPED_TRACE(addons.At(i)["modFileName"].String());
    Open(id);
    WaitFor([&] { return Facts() != "Reading the add-on…"; });
    EXPECT_EQ(Facts(), ExpectedFacts(PacksOf(addons.At(i))));
  }
}

TEST_F(InstallScreenFacts, AreStatedInThePlayersLanguage) {
  StartApp();
  const struct {
    const char* language;
    const char* inside;
  } cases[] = {
      {"Russian", "Внутри: набор параметров поведения и набор ресурсов"},
      {"Turkish", "İçinde: davranış paketi ve kaynak paketi"},
      {"Portuguese", "Inclui: pacote de comportamento e pacote de recursos"},
      {"Spanish", "Incluye: paquete de comportamiento y paquete de recursos"},
      {"Indonesian", "Isi: paket perilaku dan paket sumber daya"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Localization::Instance().SetCurrentLanguage(c.language);
    Open(2);  // Dragon Flight: a behavior pack and a resource pack
    WaitFor([&] { return Facts().find(c.inside) != std::string::npos; });
    EXPECT_EQ(Facts().find("Inside"), std::string::npos) << Facts();
    EXPECT_NE(Facts().find("<b>Minecraft Bedrock 1."), std::string::npos) << Facts();
  }
}

}  // namespace
