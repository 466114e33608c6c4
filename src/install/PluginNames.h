#pragma once
// The installer plugin's Java names, as the app calls them.
namespace LoomwingMods::Install {

inline constexpr const char* kPluginClass = "com.loomwing.mcplugin.PluginMinecraft";
inline constexpr const char* kCallbackInterface = "com.loomwing.mcplugin.McPluginCallback";
// The content-provider authority handed to ApplyMod is the package id followed by this.
inline constexpr const char* kProviderSuffix = ".provider";

}  // namespace LoomwingMods::Install
