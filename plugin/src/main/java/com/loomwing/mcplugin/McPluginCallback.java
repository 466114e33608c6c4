package com.loomwing.mcplugin;

/**
 * Receives the outcome of one {@link PluginMinecraft#ApplyMod} request.
 * Exactly one of the two methods is called per request, on the plugin's worker thread.
 */
public interface McPluginCallback {
    void onSuccess();

    void onError(String errorMessage);

    /**
     * While an import that takes longer than a moment unpacks: bytes written so far against what
     * the add-on unpacks to, a few times a second, on the worker thread, before its outcome.
     */
    default void onProgress(long bytesWritten, long bytesTotal) {
    }
}
