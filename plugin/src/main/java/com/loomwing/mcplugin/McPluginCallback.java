package com.loomwing.mcplugin;

/**
 * Receives the outcome of one {@link PluginMinecraft#ApplyMod} request.
 * Exactly one of the two methods is called per request, on the plugin's worker thread.
 */
public interface McPluginCallback {
    void onSuccess();

    void onError(String errorMessage);
}
