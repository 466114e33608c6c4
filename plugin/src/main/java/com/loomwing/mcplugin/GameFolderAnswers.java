package com.loomwing.mcplugin;

import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/**
 * What is installed and the changes an app or a player asks for, each answered as one JSON object:
 * {"outcome": "done" | "unchanged" | "refused", "reason", "code", "params" (refused only; see
 * {@link ImportPlan}), "gameDir": ..., ...}.
 * Never throws: a refusal is part of the answer.
 */
final class GameFolderAnswers {
    // Each answer's work is an anonymous class, not a lambda: a subcommand's VM runs once, and
    // the first lambda in a VM that has just started costs milliseconds (see ImportWorker).
    private interface Work {
        void run(Map<String, Object> answer) throws ImportException;
    }

    private final PluginSettings settings;
    private final GameFiles files;

    GameFolderAnswers(PluginSettings settings, GameFiles files) {
        this.settings = settings;
        this.files = files;
    }

    String listPacks() {
        return answer(new Work() {
            @Override
            public void run(Map<String, Object> answer) throws ImportException {
                List<Object> packs = new ArrayList<>();
                for (InstalledPacks.Listed pack : PackInventory.list(settings.gameDir)) {
                    packs.add(describe(pack));
                }
                answer.put("packs", packs);
            }
        });
    }

    String listWorlds() {
        return answer(new Work() {
            @Override
            public void run(Map<String, Object> answer) throws ImportException {
                List<Object> worlds = new ArrayList<>();
                Map<String, InstalledPacks.Listed> installed = PackInventory.newestByUuid(PackInventory.list(settings.gameDir));
                for (GameWorld world : GameWorld.list(settings.gameDir)) {
                    Map<String, Object> entry = describe(world);
                    List<Object> missing = new ArrayList<>();
                    for (String uuid : world.enabledUuids()) {
                        if (!installed.containsKey(uuid)) {
                            missing.add(uuid);
                        }
                    }
                    entry.put("packs", new ArrayList<>(world.enabledUuids()));
                    entry.put("missing", missing);
                    worlds.add(entry);
                }
                answer.put("worlds", worlds);
            }
        });
    }

    String enable(String world, String packNames, boolean force) {
        return answer(new Work() {
            @Override
            public void run(Map<String, Object> answer) throws ImportException {
                WorldPackSwitch.Outcome outcome = new WorldPackSwitch(settings, files).enable(world, lines(packNames), force);
                answerSwitch(answer, outcome);
            }
        });
    }

    String disable(String world, String packNames, boolean force) {
        return answer(new Work() {
            @Override
            public void run(Map<String, Object> answer) throws ImportException {
                answerSwitch(answer, new WorldPackSwitch(settings, files).disable(world, lines(packNames), force));
            }
        });
    }

    String remove(String packNames, boolean alsoFromWorlds, boolean force) {
        return answer(new Work() {
            @Override
            public void run(Map<String, Object> answer) throws ImportException {
                AddonRemoval.Outcome outcome = new AddonRemoval(settings, files).remove(lines(packNames), alsoFromWorlds, force);
                List<Object> packs = new ArrayList<>();
                for (InstalledPacks.Listed pack : outcome.packs) {
                    packs.add(describe(pack));
                }
                List<Object> worlds = new ArrayList<>();
                for (GameWorld world : outcome.worlds) {
                    worlds.add(describe(world));
                }
                answer.put("packs", packs);
                answer.put("worlds", worlds);
                answer.put("change", (long) outcome.change);
            }
        });
    }

    /**
     * The history, newest first: each change with whether it can be undone now and, when not, why.
     * Read without the lock, which only changes take (a question must neither write the game
     * folder nor wait for a change to end); a change cut short is put right first when the lock
     * is free, as at the plugin's start.
     */
    String history() {
        return answer(new Work() {
            @Override
            public void run(Map<String, Object> answer) throws ImportException {
                String operation = "could not read the history";
                if (GameFolderRecovery.needed(settings.gameDir)) {
                    try (GameFolderLock lock = GameFolderLock.tryAcquire(settings.gameDir)) {
                        if (lock != null) {
                            GameFolderRecovery.run(settings.gameDir, files, operation);
                        }
                    }
                }
                ChangeHistory history = ChangeHistory.read(settings.gameDir, operation);
                if (history.unreadable() != null) {
                    throw new ImportException(Reason.HISTORY_UNREADABLE,
                                              "could not read the history: the history of changes " + history.unreadable());
                }
                answer.put("maxChanges", settings.historyMaxChanges);
                answer.put("maxBytes", settings.historyMaxBytes);
                List<Object> changes = new ArrayList<>();
                List<HistoryEntry> entries = history.entries();
                for (int i = entries.size() - 1; i >= 0; i--) {
                    HistoryEntry entry = entries.get(i);
                    ReasonText whyNot = ChangeUndo.whyNot(history, entry);
                    Map<String, Object> described = describe(entry);
                    described.put("undoable", whyNot == null);
                    described.put("whyNot", whyNot == null ? "" : whyNot.text);
                    changes.add(described);
                }
                answer.put("changes", changes);
            }
        });
    }

    /** @param id the change's number, or empty for the newest one not undone yet */
    String undo(String id, boolean force) {
        return answer(new Work() {
            @Override
            public void run(Map<String, Object> answer) throws ImportException {
                String given = id == null ? "" : id.strip();
                if (!given.isEmpty() && !NameShapes.isNumbered(given, "", 9, true)) {
                    String shown = Messages.oneLine(given);
                    throw new ImportException(Reason.NO_SUCH_CHANGE, ChangeUndo.OPERATION + ": there is no change " + shown
                                              + " in the history; the game folder was left as it was", shown);
                }
                ChangeUndo.Outcome outcome = new ChangeUndo(settings, files).undo(given.isEmpty() ? 0 : Integer.parseInt(given),
                                                                                 force);
                answer.put("undone", describe(outcome.undone));
                answer.put("undo", describe(outcome.undo));
            }
        });
    }

    /** A change as the answers show it (without the paths it touched, which are the plugin's business). */
    private static Map<String, Object> describe(HistoryEntry entry) {
        Map<String, Object> json = entry.toJson();
        json.remove("items");
        return json;
    }

    private static void answerSwitch(Map<String, Object> answer, WorldPackSwitch.Outcome outcome) {
        answer.put("outcome", outcome.changed.isEmpty() ? "unchanged" : "done");
        answer.put("world", describe(outcome.world));
        answer.put("changed", new ArrayList<>(outcome.changed));
        answer.put("missing", new ArrayList<>(outcome.missing));
    }

    private String answer(Work work) {
        Map<String, Object> answer = new LinkedHashMap<>();
        answer.put("outcome", "done");
        answer.put("gameDir", settings.gameDir.toString());
        try {
            if (!Files.isDirectory(settings.gameDir)) {
                throw AddonFile.gameMissing(settings.gameDir);
            }
            work.run(answer);
        } catch (PacksNeededException e) {
            refuse(answer, e);
            List<Object> neededBy = new ArrayList<>();
            for (InstalledPacks.Listed pack : e.neededBy) {
                neededBy.add(describe(pack));
            }
            List<Object> onIn = new ArrayList<>();
            for (GameWorld world : e.onIn) {
                onIn.add(describe(world));
            }
            answer.put("neededBy", neededBy);
            answer.put("onIn", onIn);
        } catch (ImportException e) {
            refuse(answer, e);
        } catch (RuntimeException | StackOverflowError | OutOfMemoryError e) {
            refuse(answer, ImportException.unexpected("", e, "; the game folder was left as it was"));
        }
        return JsonWriter.write(answer);
    }

    /** The caller reports the refusal to its player: here it is only an information line, not a second report. */
    private static void refuse(Map<String, Object> answer, ImportException refusal) {
        PluginLog.info("refused: " + refusal.getMessage());
        String gameDir = (String) answer.get("gameDir");
        answer.clear();
        answer.put("outcome", "refused");
        refusal.describeIn(answer);
        answer.put("gameDir", gameDir);
    }

    private Map<String, Object> describe(InstalledPacks.Listed pack) {
        Map<String, Object> entry = new LinkedHashMap<>();
        entry.put("kind", pack.manifest.kind.name().toLowerCase(Locale.ROOT));
        entry.put("name", pack.manifest.name);
        entry.put("uuid", pack.manifest.uuid);
        entry.put("version", pack.manifest.version.toString());
        entry.put("folder", PackInventory.relative(settings.gameDir, pack.folder));
        List<Object> needs = new ArrayList<>();
        for (PackDependency dependency : pack.manifest.dependencies) {
            Map<String, Object> need = new LinkedHashMap<>();
            need.put("uuid", dependency.uuid);
            need.put("version", dependency.version == null ? "" : dependency.version.toString());
            needs.add(need);
        }
        entry.put("dependencies", needs);
        return entry;
    }

    private static Map<String, Object> describe(GameWorld world) {
        Map<String, Object> entry = new LinkedHashMap<>();
        entry.put("folder", world.folder.getFileName().toString());
        entry.put("name", world.name);
        return entry;
    }

    private static List<String> lines(String text) {
        List<String> names = new ArrayList<>();
        for (String line : Arrays.asList((text == null ? "" : text).split("\n"))) {
            if (!line.isBlank()) {
                names.add(line.strip());
            }
        }
        return names;
    }
}
