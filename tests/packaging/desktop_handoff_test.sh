#!/bin/sh
# The automatic install's hand-off with the desktop's real tools: the build installed as a
# player would (cmake --install into a temporary prefix, which also runs update-mime-database
# and update-desktop-database there), a temporary HOME and XDG folders, and stub desktop entries
# whose programs write down what they were given: the game's launcher (declaring only
# application/zip, as it does), an archive manager and the app itself. In every arrangement of
# them (system-wide or in the home folder, with and without mimeapps.list defaults) `open`
# hands the file to the launcher, never to the app; with no launcher it says so and exits 1.
# The real xdg-mime and gio show what a double-click does: the app's file screen when it is
# the only handler of the add-on's type or the user's choice, the user's choice otherwise.
# Commands that change the game folder refuse while a (stub) game process runs on it.
# Usage: desktop_handoff_test.sh BUILD_DIR WORK_DIR
set -u
build="$1"
work="$2"
fail() { echo "desktop hand-off test: $*" >&2; exit 1; }
for tool in update-mime-database update-desktop-database xdg-mime gio mkfifo; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (run scripts/bootstrap)"
done
rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
program="$prefix/bin/loomwing-mods"
[ -f "$prefix/share/mime/globs2" ] || fail "the installation did not refresh its MIME database"
[ -z "$(find "$prefix" -name mimeapps.list)" ] || fail "the installation sets default handlers (mimeapps.list)"

home="$work/home"
system="$work/system"
bin="$work/bin"
calls="$work/calls"
mkdir -p "$home/.config" "$system/applications" "$bin"
# The installed share folder is the user's own data home: a home installation (--prefix ~/.local).
export HOME="$home" XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS="$system:/usr/share" XDG_CONFIG_HOME="$home/.config" \
  XDG_CONFIG_DIRS="$work/etc" XDG_CURRENT_DESKTOP= LOOMWING_DATA_DIR="$work/data"
# Each stub writes its name and its words; loomwing-mods on PATH is what the app's own entry runs.
for stub in mcpelauncher-ui-qt file-roller loomwing-mods; do
  printf '#!/bin/sh\nprintf "%%s %%s\\n" %s "$*" >>"%s"\n' "$stub" "$calls" >"$bin/$stub"
  chmod +x "$bin/$stub"
done
export PATH="$bin:/usr/bin:/bin"

launcher_entry() {  # FOLDER
  printf '[Desktop Entry]\nType=Application\nName=Minecraft Bedrock Launcher\nExec=mcpelauncher-ui-qt %%U\nMimeType=application/zip\nCategories=Game;\n' \
    >"$1/mcpelauncher-ui-qt.desktop"
}
archive_entry() {  # FOLDER
  printf '[Desktop Entry]\nType=Application\nName=Archive Manager\nExec=file-roller %%U\nMimeType=application/zip;application/x-tar;\n' \
    >"$1/org.gnome.FileRoller.desktop"
}
defaults() {  # TYPE=ID... into the user's mimeapps.list; none: no file
  rm -f "$home/.config/mimeapps.list"
  [ $# -eq 0 ] && return
  printf '[Default Applications]\n' >"$home/.config/mimeapps.list"
  for pair in "$@"; do printf '%s\n' "$pair" >>"$home/.config/mimeapps.list"; done
}
refresh() {
  for folder in "$prefix/share/applications" "$system/applications"; do update-desktop-database "$folder" || fail "update-desktop-database $folder"; done
}

addon="$work/Dragon Flight.mcaddon"
cp "$prefix/share/loomwing-mods/assets/addons/loomwing_dragon_flight.mcaddon" "$addon" || fail "no packaged add-on"
[ "$(xdg-mime query filetype "$addon")" = "application/x-mcaddon" ] || fail "an .mcaddon is not application/x-mcaddon"

# NAME, then what is installed where, then the defaults; the launcher must receive the file.
reaches_launcher() {
  name="$1"
  rm -f "$calls"
  refresh
  "$program" open "$addon" >"$work/open.txt" 2>&1 || { cat "$work/open.txt" >&2; fail "$name: open failed"; }
  grep -q "with Minecraft Bedrock Launcher" "$work/open.txt" || { cat "$work/open.txt" >&2; fail "$name: open named no launcher"; }
  [ "$(cat "$calls" 2>/dev/null)" = "mcpelauncher-ui-qt $addon" ] || { cat "$calls" >&2; fail "$name: the launcher did not get the file alone"; }
}

# The launcher installed system-wide, the app in the home folder.
launcher_entry "$system/applications"
defaults
reaches_launcher "system launcher, no defaults"
# The same for a script: one object naming the handler and the words it started.
rm -f "$calls"
"$program" open "$addon" --json >"$work/open.json" 2>"$work/open.err" || { cat "$work/open.err" >&2; fail "open --json failed"; }
grep -q '^{"outcome":"opened","file":".*","handler":{"name":"Minecraft Bedrock Launcher","desktopId":"mcpelauncher-ui-qt.desktop","command":\["mcpelauncher-ui-qt",".*"\]}}$' "$work/open.json" \
  || { cat "$work/open.json" >&2; fail "open --json did not name the launcher"; }
defaults "application/zip=mcpelauncher-ui-qt.desktop"
reaches_launcher "system launcher, the zip default"
archive_entry "$system/applications"
defaults "application/zip=org.gnome.FileRoller.desktop"
reaches_launcher "system launcher, an archive manager as the zip default"
defaults "application/x-mcaddon=com.loomwing.mods.desktop" "application/zip=org.gnome.FileRoller.desktop"
reaches_launcher "system launcher, the app chosen for .mcaddon"
# A double-click follows the user's choice: here the app, whose file screen opens.
[ "$(xdg-mime query default application/x-mcaddon)" = "com.loomwing.mods.desktop" ] || fail "the user's choice of the app is not the default"
defaults "application/x-mcaddon=mcpelauncher-ui-qt.desktop"
[ "$(xdg-mime query default application/x-mcaddon)" = "mcpelauncher-ui-qt.desktop" ] || fail "the user's choice of the launcher is not the default"
gio mime application/x-mcaddon >"$work/gio.txt" 2>&1
grep -q "Default application for “application/x-mcaddon”: mcpelauncher-ui-qt.desktop" "$work/gio.txt" || { cat "$work/gio.txt" >&2; fail "gio does not follow the user's choice"; }

# The launcher in the home folder, the archive manager system-wide.
rm -f "$system/applications/mcpelauncher-ui-qt.desktop"
launcher_entry "$prefix/share/applications"
defaults
reaches_launcher "home launcher, system archive manager"
defaults "application/zip=org.gnome.FileRoller.desktop"
reaches_launcher "home launcher, an archive manager as the zip default"
rm -f "$prefix/share/applications/mcpelauncher-ui-qt.desktop"

# No launcher's entry, but its program on PATH: its own import command line.
defaults
reaches_launcher "the launcher's program only"

# No launcher at all: the app says so, and neither it nor the archive manager is started.
rm -f "$bin/mcpelauncher-ui-qt" "$calls"
refresh
if "$program" open "$addon" >"$work/open.txt" 2>&1; then cat "$work/open.txt" >&2; fail "open without a launcher succeeded"; fi
grep -q "^Not opened: the game's launcher was not found" "$work/open.txt" || { cat "$work/open.txt" >&2; fail "open without a launcher did not say so"; }
[ ! -e "$calls" ] || { cat "$calls" >&2; fail "without a launcher, something was started"; }
# A double-click still opens the app's file screen: it is the only handler of the type.
[ "$(xdg-mime query default application/x-mcaddon)" = "com.loomwing.mods.desktop" ] || fail "the app is not the only handler's default"
gio mime application/x-mcaddon >"$work/gio.txt" 2>&1
grep -q "Default application for “application/x-mcaddon”: com.loomwing.mods.desktop" "$work/gio.txt" || { cat "$work/gio.txt" >&2; fail "gio does not open the app"; }
"$program" open "$work/missing.mcaddon" >/dev/null 2>&1 && fail "open of a missing file succeeded"
"$program" open >/dev/null 2>&1; [ $? -eq 2 ] || fail "open without FILE is not a usage error"

# A stub game process on a game folder (a copy of sh under the game's program name, run with
# the launcher's data folder option) blocks the commands that change it, until told to go on.
data="$work/mcpelauncher"
game="$data/games/com.mojang"
mkdir -p "$game"
cp "$(command -v sh)" "$bin/mcpelauncher-client"
mkfifo "$work/hold" "$work/ready"
"$bin/mcpelauncher-client" -c 'echo ready >"$1"; read line <"$2"' mcpelauncher-client "$work/ready" "$work/hold" -dd "$data" &
stub=$!
read line <"$work/ready"
"$program" import "$addon" --game-dir "$game" >"$work/import.txt" 2>&1
status=$?
[ $status -eq 1 ] || { cat "$work/import.txt" >&2; fail "import under the running game ended with $status"; }
grep -q "the game is running on $game (mcpelauncher-client, process $stub)" "$work/import.txt" || { cat "$work/import.txt" >&2; fail "import did not say the game runs"; }
[ -z "$(ls "$game")" ] || fail "import changed the game folder under the running game"
"$program" import "$addon" --game-dir "$game" --game-running-ok >"$work/import.txt" 2>&1 || { cat "$work/import.txt" >&2; fail "import --game-running-ok failed"; }
before="$(ls -R "$game" | grep -v loomwing)"
"$program" undo --game-dir "$game" >"$work/undo.txt" 2>&1 && fail "undo under the running game succeeded"
grep -q "loomwing-mods undo: the game is running on $game" "$work/undo.txt" || { cat "$work/undo.txt" >&2; fail "undo did not say the game runs"; }
[ "$(ls -R "$game" | grep -v loomwing)" = "$before" ] || fail "undo changed the game folder under the running game"
echo done >"$work/hold"
wait $stub
"$program" remove "$(ls "$game/behavior_packs" | head -1 | sed 's#^#behavior_packs/#')" --game-dir "$game" >"$work/remove.txt" 2>&1 ||
  { cat "$work/remove.txt" >&2; fail "remove after the game closed failed"; }
echo "the hand-off reached the launcher in every case, never the app"
