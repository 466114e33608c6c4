/*
 * Builds a profile in layers, each written over the one before: built-in defaults, the scene
 * settings' member, then a file named by the environment. ParseObject turns text into a JSON
 * object or gives up with a warning, and ProfileReader walks that object and writes straight into
 * the profile's fields. A value is checked before it is stored, so a refused one leaves the field
 * as the earlier layer set it.
 */
#include "platform/ads/BehaviourProfile.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/log/Log.h"

namespace Platform::Ads {
namespace {

using Json = nlohmann::json;

// Reads the members of one profile object, warning about each one it cannot use.
class ProfileReader {
 public:
  // Keeps a view of the source name, not a copy, so the name must outlive the reader; the callers
  // here use the reader within a single statement.
  explicit ProfileReader(std::string_view source) : source_(source) {}

  // Goes through the members that are present, not the fields of the profile, which is why an
  // absent member changes nothing and a misspelt one can be reported.
  void ReadProfile(const Json& object, BehaviourProfile& profile) {
    for (auto& [key, value] : object.items()) {
      if (key == "seed") {
        ReadSeed(value, profile.seed);
      } else if (key == "rewardedCountdownSeconds") {
        ReadSeconds(key, value, profile.rewardedCountdownSeconds);
      } else if (key == "primary") {
        ReadNetwork(key, value, AdNetwork::Primary, profile.primary);
      } else if (key == "secondary") {
        ReadNetwork(key, value, AdNetwork::Secondary, profile.secondary);
      } else {
        Warn("unknown member '" + key + "' ignored");
      }
    }
  }

 private:
  void ReadNetwork(const std::string& path, const Json& value, AdNetwork network, NetworkBehaviour& behaviour) {
    if (!value.is_object()) return Warn("'" + path + "' must be an object; ignored");
    for (auto& [key, member] : value.items()) {
      // The path grows level by level, so a warning can name the exact member, such as
      // 'primary.banner.fillRate'.
      std::string memberPath = path + "." + key;
      if (key == "initLatencySeconds") {
        ReadSeconds(memberPath, member, behaviour.initLatencySeconds);
      } else if (key == "initSucceeds") {
        ReadBool(memberPath, member, behaviour.initSucceeds);
      } else if (auto kind = KindNamed(key, network)) {
        // For() returns a reference into the profile, so what ReadKind stores lands there
        // directly.
        ReadKind(memberPath, member, behaviour.For(*kind));
      } else {
        Warn("unknown member '" + memberPath + "' ignored");
      }
    }
  }

  void ReadKind(const std::string& path, const Json& value, AdBehaviour& behaviour) {
    if (!value.is_object()) return Warn("'" + path + "' must be an object; ignored");
    for (auto& [key, member] : value.items()) {
      std::string memberPath = path + "." + key;
      if (key == "loadLatencySeconds") {
        ReadSeconds(memberPath, member, behaviour.loadLatencySeconds);
      } else if (key == "fillRate") {
        ReadRate(memberPath, member, behaviour.fillRate);
      } else if (key == "showFailureRate") {
        ReadRate(memberPath, member, behaviour.showFailureRate);
      } else if (key == "rewardTiming") {
        ReadRewardTiming(memberPath, member, behaviour.rewardTiming);
      } else {
        Warn("unknown member '" + memberPath + "' ignored");
      }
    }
  }

  // Matches against the names ToString gives, so a new kind needs to be in kAllAdKinds to be
  // readable. "native" under the secondary network finds no kind and is warned about as an unknown
  // member.
  static std::optional<AdKind> KindNamed(const std::string& name, AdNetwork network) {
    for (AdKind kind : kAllAdKinds) {
      if (network == AdNetwork::Secondary && kind == AdKind::Native) continue;
      if (name == ToString(kind)) return kind;
    }
    return std::nullopt;
  }

  void ReadSeed(const Json& value, std::uint64_t& seed) {
    // The parser stores whole numbers without a minus sign as unsigned, so 7 is taken here. -1
    // fails both tests, and so does 7.0, which is a floating-point value even though it is whole.
    if (value.is_number_unsigned()) {
      seed = value.get<std::uint64_t>();
    } else if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
      seed = static_cast<std::uint64_t>(value.get<std::int64_t>());
    } else {
      Warn("'seed' must be a whole number of 0 or more; keeping " + std::to_string(seed));
    }
  }

  void ReadSeconds(const std::string& path, const Json& value, double& seconds) {
    // The type test comes first because get throws on a value that is not a number. Whole numbers
    // pass too: 5 becomes 5.0.
    if (value.is_number() && value.get<double>() >= 0.0) {
      seconds = value.get<double>();
    } else {
      Warn("'" + path + "' must be a number of seconds, 0 or more; keeping " + Number(seconds));
    }
  }

  void ReadRate(const std::string& path, const Json& value, double& rate) {
    // Both ends are allowed, and a value outside is refused rather than clamped: 1.2 leaves the
    // old rate in place.
    if (value.is_number() && value.get<double>() >= 0.0 && value.get<double>() <= 1.0) {
      rate = value.get<double>();
    } else {
      Warn("'" + path + "' must be a number from 0 to 1; keeping " + Number(rate));
    }
  }

  void ReadBool(const std::string& path, const Json& value, bool& flag) {
    if (value.is_boolean()) {
      flag = value.get<bool>();
    } else {
      Warn("'" + path + "' must be true or false; keeping " + (flag ? "true" : "false"));
    }
  }

  void ReadRewardTiming(const std::string& path, const Json& value, RewardTiming& timing) {
    for (RewardTiming candidate : {RewardTiming::BeforeClose, RewardTiming::AfterClose}) {
      // A value that is not a string matches neither candidate and ends at the warning, without
      // get being called on it.
      if (value.is_string() && value.get<std::string>() == ToString(candidate)) {
        timing = candidate;
        return;
      }
    }
    Warn("'" + path + "' must be \"beforeClose\" or \"afterClose\"; keeping \"" + std::string(ToString(timing)) + "\"");
  }

  // Streamed for short text in the warnings: 0.8 reads "0.8", where std::to_string would give
  // "0.800000".
  static std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
  }

  void Warn(const std::string& what) const {
    Log::Warning("Ad behaviour profile (" + std::string(source_) + "): " + what);
  }

  std::string_view source_;
};

std::optional<Json> ParseObject(std::string_view text, std::string_view source) {
  // With the last argument false the parser throws nothing and returns a discarded value for
  // malformed text, empty text included.
  Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) {
    Log::Warning("Ad behaviour profile (" + std::string(source) + "): not readable JSON; nothing read from it");
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    Log::Warning("Ad behaviour profile (" + std::string(source) + "): not a JSON object; nothing read from it");
    return std::nullopt;
  }
  return parsed;
}

}  // namespace

// Sets only the latencies. The rest comes from the member initializers: every load fills, no show
// fails, rewards come before the close, and the seed is 1.
BehaviourProfile BehaviourProfile::Default() {
  BehaviourProfile profile;
  profile.primary.initLatencySeconds = 0.3;
  profile.primary.banner.loadLatencySeconds = 0.8;
  profile.primary.interstitial.loadLatencySeconds = 1.2;
  profile.primary.rewarded.loadLatencySeconds = 1.5;
  profile.primary.native.loadLatencySeconds = 1.0;
  profile.secondary.initLatencySeconds = 0.5;
  profile.secondary.banner.loadLatencySeconds = 0.8;
  profile.secondary.interstitial.loadLatencySeconds = 1.0;
  profile.secondary.rewarded.loadLatencySeconds = 1.0;
  return profile;
}

BehaviourProfile BehaviourProfile::FromJsonText(std::string_view text) {
  BehaviourProfile profile = Default();
  // The result can be ignored, since a failed read leaves the defaults untouched.
  profile.ReadOver(text, "text");
  return profile;
}

BehaviourProfile BehaviourProfile::FromSceneSettings(std::string_view sceneSettingsText) {
  BehaviourProfile profile = Default();
  auto settings = ParseObject(sceneSettingsText, "scene settings");
  // Settings without the member are normal and bring no warning. The test must also come before
  // the lookup below, as operator[] on a non-const object would insert a null member.
  if (!settings || !settings->contains(kSceneMember)) return profile;
  const Json& member = (*settings)[kSceneMember];
  if (!member.is_object()) {
    Log::Warning(std::string("Ad behaviour profile (scene settings): '") + kSceneMember +
                 "' must be an object; keeping the defaults");
    return profile;
  }
  ProfileReader("scene settings").ReadProfile(member, profile);
  return profile;
}

// Layers combine member by member: if the scene sets a rewarded fillRate of 0.5 and the file only
// a rewarded showFailureRate of 0.1, the run has both.
BehaviourProfile BehaviourProfile::ForRun(std::string_view sceneSettingsText) {
  BehaviourProfile profile = FromSceneSettings(sceneSettingsText);
  const char* overridePath = std::getenv(kOverrideVariable);
  // A variable that is set but empty counts as not set.
  if (!overridePath || !*overridePath) return profile;
  std::ifstream file(overridePath, std::ios::binary);
  if (!file) {
    Log::Warning(std::string("Ad behaviour profile: cannot read ") + overridePath + " (named by " + kOverrideVariable +
                 "); keeping the scene's profile");
    return profile;
  }
  std::ostringstream text;
  text << file.rdbuf();
  // True means the file held a JSON object; single members may still have been refused, each with
  // its own warning.
  if (profile.ReadOver(text.str(), overridePath)) {
    Log::Info(std::string("Ad behaviour profile: read over from ") + overridePath);
  }
  return profile;
}

bool BehaviourProfile::ReadOver(std::string_view text, std::string_view source) {
  // Parsing finishes before the first field is written, so unreadable text cannot leave the
  // profile half changed.
  auto object = ParseObject(text, source);
  if (!object) return false;
  ProfileReader(source).ReadProfile(*object, *this);
  return true;
}

}  // namespace Platform::Ads
