// Every reason the installer can refuse with, said in each of the six languages: the plugin's
// own table (asked of the real plugin) and the app's, each with sample parameters and, for a
// count, numbers of every plural form. A reason with no phrase, a placeholder left unfilled or a
// phrase that cannot be formatted fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/AppInScene.h"
#include "install/PluginNames.h"
#include "install/Refusal.h"
#include "localization/RefusalText.h"
#include "platform/java/Java.h"
#include "platform/json/Json.h"
#include "platform/localization/AppLanguages.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"

using namespace LoomwingMods::Install;

namespace {

using LoomwingMods::Install::Refusal;
using Platform::Localization::Localization;

class RefusalWords : public Testing::AppInScene {
 protected:
  void TearDown() override {
    Localization::Instance().SetCurrentLanguage("English");
    AppInScene::TearDown();
  }

  // {code: parameter names} of the plugin's reasons and the app's own.
  std::map<std::string, std::vector<std::string>> AllReasons() {
    std::map<std::string, std::vector<std::string>> reasons;
    EXPECT_NE(MinecraftPlugin::Instance(), nullptr);  // the plugin's VM is up
    auto table = Platform::Json::Document::Parse(
        Platform::Java::CallStaticString(LoomwingMods::Install::kPluginClass, "Reasons"));
    EXPECT_TRUE(table && table->Root().IsArray());
    for (std::size_t i = 0; table && i < table->Root().Size(); ++i) {
      auto entry = table->Root().At(i);
      auto& names = reasons[entry["code"].String()];
      for (std::size_t p = 0; p < entry["params"].Size(); ++p) names.push_back(entry["params"].At(p).String());
    }
    for (const auto& reason : Refusal::kAppReasons) {
      auto& names = reasons[std::string(reason.code)];
      names.clear();
      for (auto name : reason.params) {
        if (!name.empty()) names.emplace_back(name);
      }
    }
    return reasons;
  }
};

TEST_F(RefusalWords, EveryReasonHasWordsInEveryLanguage) {
  MinecraftPlugin::ResetForTests();  // a bridge an earlier session destroyed is made again
  StartApp();
  const auto reasons = AllReasons();
  ASSERT_GT(reasons.size(), 40u);
  auto& localization = Localization::Instance();
  const std::string unknownEnglish = *localization.Translate(RefusalPhrase(Refusal::kUnknown), "English");
  for (const auto& language : Platform::Localization::kAppLanguages) {
    localization.SetCurrentLanguage(std::string(language.name));
    for (const auto& [code, names] : reasons) {
      const bool counted = std::find(names.begin(), names.end(), "count") != names.end();
      for (const char* count : counted ? std::vector<const char*>{"1", "2", "5", "21", "1000000"} : std::vector<const char*>{"3"}) {
        SCOPED_TRACE(std::string(language.name) + " " + code + " count " + count);
        std::map<std::string, std::string> params;
        for (const auto& name : names) params[name] = name == "count" ? count : "<" + name + ">";
        Platform::LogCapture log;
        const std::string text = RefusalText(Refusal::Of(code, "the plugin's own words", params));
        EXPECT_EQ(log.Count(Platform::Log::Level::Warning) + log.Count(Platform::Log::Level::Error), 0) << text;
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find('{'), std::string::npos) << "a placeholder left: " << text;
        EXPECT_EQ(text.find("the plugin's own words"), std::string::npos) << text;
        if (code != Refusal::kUnknown && std::string(language.name) == "English") {
          EXPECT_NE(text, unknownEnglish);
        }
        // Only a form that serves the one alone may say it in words ("another pack").
        if (counted && std::string(count) != "1") {
          EXPECT_NE(text.find(count), std::string::npos) << text;
        }
      }
    }
  }
}

}  // namespace
