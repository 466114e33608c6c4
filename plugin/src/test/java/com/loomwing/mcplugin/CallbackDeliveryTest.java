package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertNotSame;
import static org.junit.Assert.assertTrue;

import java.nio.file.Path;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** How reports reach the host: once per request, from the plugin's own thread. */
public class CallbackDeliveryTest {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    private GameFolder game;
    private Path goodAddon;
    private Path missingAddon;

    @Before
    public void setUp() throws Exception {
        game = new GameFolder(scratch.newFolder("game").toPath());
        goodAddon = new ZipBuilder().manifest("", Manifests.behavior("Pack", "1, 0, 0"))
            .writeTo(scratch.getRoot().toPath().resolve("good.mcpack"));
        missingAddon = scratch.getRoot().toPath().resolve("missing.mcpack");
    }

    @Test
    public void successAndErrorEachArriveOnceOnThePluginsThread() throws Exception {
        for (Path addon : new Path[] {goodAddon, missingAddon}) {
            RecordingCallback.Report report = game.apply(addon, "Pack");
            assertNotSame(Thread.currentThread(), report.thread);
            assertEquals(ImportWorker.THREAD_NAME, report.thread.getName());
            assertEquals(addon == goodAddon, report.succeeded());
        }
    }

    @Test
    public void badPathsAreReportedThroughTheCallbackToo() throws Exception {
        Object[][] cases = {
            {missingAddon.toString(), "the add-on file does not exist: " + missingAddon},
            {scratch.getRoot().toString(), "the add-on path is not a file: " + scratch.getRoot()},
            {"", "no add-on file was given"},
            {null, "no add-on file was given"},
            {scratch.newFile("notes.txt").toString(), "not a Minecraft add-on: notes.txt is not a .mcpack, .mcaddon, .mcworld or .mctemplate file"},
        };
        for (Object[] c : cases) {
            RecordingCallback callback = new RecordingCallback();
            PluginMinecraft.SetCallbacks(callback);
            PluginMinecraft.ApplyMod((String) c[0], "Pack", "com.loomwing.mods.provider");
            assertEquals(String.valueOf(c[0]), c[1], callback.awaitOnlyReport().error);
        }
    }

    @Test
    public void aFileThatIsNotAZipIsABrokenArchive() throws Exception {
        Path garbage = java.nio.file.Files.writeString(scratch.getRoot().toPath().resolve("garbage.mcaddon"), "not a zip");
        String error = game.apply(garbage, "Pack").error;
        assertTrue(error, error.startsWith("broken archive: garbage.mcaddon is not a valid zip file ("));
    }

    @Test
    public void eachRequestReportsToTheCallbackRegisteredWhenItWasMade() throws Exception {
        RecordingCallback first = new RecordingCallback();
        RecordingCallback second = new RecordingCallback();
        PluginMinecraft.SetCallbacks(first);
        PluginMinecraft.ApplyMod(goodAddon.toString(), "Pack", "");
        PluginMinecraft.SetCallbacks(second);
        PluginMinecraft.ApplyMod(missingAddon.toString(), "Pack", "");
        assertTrue(first.awaitOnlyReport().succeeded());
        assertFalse(second.awaitOnlyReport().succeeded());
    }

    @Test
    public void withoutACallbackTheOutcomeIsOnlyLogged() throws Exception {
        PluginMinecraft.SetCallbacks(null);
        PluginMinecraft.ApplyMod(missingAddon.toString(), "Pack", "");
        PluginMinecraft.ApplyMod(goodAddon.toString(), "Pack", "");
        assertTrue(PluginMinecraft.awaitIdle(TimeUnit.MINUTES.toMillis(2)));
        assertEquals(List.of("Pack"), game.names(ContentKind.BEHAVIOR_PACK));
    }

    @Test
    public void aCallbackThatThrowsDoesNotStopLaterRequests() throws Exception {
        PluginMinecraft.SetCallbacks(new McPluginCallback() {
            @Override
            public void onSuccess() {
                throw new IllegalStateException("host bug");
            }

            @Override
            public void onError(String errorMessage) {
                throw new IllegalStateException("host bug");
            }
        });
        PluginMinecraft.ApplyMod(goodAddon.toString(), "Pack", "");
        assertTrue(game.apply(missingAddon, "Pack").error.startsWith("the add-on file does not exist"));
    }

    @Test
    public void applyModReturnsBeforeTheImportRuns() throws Exception {
        CountDownLatch release = new CountDownLatch(1);
        PluginMinecraft.SetCallbacks(new McPluginCallback() {
            @Override
            public void onSuccess() {
                awaitRelease();
            }

            @Override
            public void onError(String errorMessage) {
                awaitRelease();
            }

            private void awaitRelease() {
                try {
                    release.await(2, TimeUnit.MINUTES);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            }
        });
        PluginMinecraft.ApplyMod(missingAddon.toString(), "", "");
        RecordingCallback callback = new RecordingCallback();
        PluginMinecraft.SetCallbacks(callback);
        PluginMinecraft.ApplyMod(goodAddon.toString(), "Pack", "");
        // The worker is held in the first report, so the second request cannot have run yet.
        assertTrue(callback.reports().isEmpty());
        release.countDown();
        assertTrue(callback.awaitOnlyReport().succeeded());
    }
}
