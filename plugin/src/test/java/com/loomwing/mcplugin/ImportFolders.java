package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Path;
import org.junit.Before;
import org.junit.Rule;
import org.junit.rules.TemporaryFolder;

/** For tests of imports: a throw-away game folder, and a folder beside it for the add-on files to import. */
abstract class ImportFolders {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    GameFolder game;
    Path addons;

    @Before
    public void makeFolders() throws Exception {
        game = new GameFolder(scratch.newFolder("game").toPath());
        addons = scratch.newFolder("addons").toPath();
    }

    /** The add-on file `fileName` with `content`, ready to import. */
    Path addon(String fileName, ZipBuilder content) throws IOException {
        return content.writeTo(addons.resolve(fileName));
    }
}
