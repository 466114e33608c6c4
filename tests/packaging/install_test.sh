#!/bin/sh
# Installs the build into a temporary DESTDIR and uses it as a player would: runs the installed
# program from there (--version, inspect, import into a temporary game folder with the class
# archive the first run made, the headless tour), validates the desktop entry, and asks the MIME database of a temporary HOME and
# XDG_DATA_HOME whether an .mcaddon is recognised and the app offered for it (and not made the
# default). Usage: install_test.sh BUILD_DIR WORK_DIR
set -u
build="$1"
work="$2"
fail() { echo "install test: $*" >&2; exit 1; }
for tool in desktop-file-validate update-mime-database update-desktop-database xdg-mime gio appstreamcli; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (run scripts/bootstrap)"
done
rm -rf "$work" && mkdir -p "$work/home" || fail "cannot make $work"
root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

program="$root/usr/bin/loomwing-mods"
share="$root/usr/share"
addon="$share/loomwing-mods/assets/addons/loomwing_dragon_flight.mcaddon"
[ -x "$program" ] || fail "no program in bin/"
[ -f "$addon" ] || fail "no add-ons under share/loomwing-mods/assets/addons"
# Nothing may point into the build tree: the installed program finds its own files.
export HOME="$work/home" LOOMWING_ASSETS= LOOMWING_PLUGIN_JAR= LOOMWING_HOST_JAR= LOOMWING_DATA_DIR=
unset LOOMWING_ASSETS LOOMWING_PLUGIN_JAR LOOMWING_HOST_JAR LOOMWING_DATA_DIR

# What never draws never needs SDL2: these run with it missing.
export LOOMWING_LIBSDL2=/nonexistent/libSDL2-2.0.so.0
version=$("$program" --version) || fail "--version failed"
case "$version" in "loomwing-mods "*) ;; *) fail "--version printed: $version" ;; esac

game="$work/com.mojang"
mkdir -p "$game"
# The first Java run makes the installed program's class archive in the data folder, in a process
# of its own that shares its standard error: reading that to its end waits for it.
inspected=$("$program" inspect "$addon" --game-dir "$game" --data-dir "$work/data" 2>&1) ||
  { echo "$inspected" >&2; fail "inspect failed"; }
printf '%s
' "$inspected" >"$work/inspect.txt"
grep -Eq "^add +behavior_packs/loomwing_dragon_flight BP" "$work/inspect.txt" || { cat "$work/inspect.txt" >&2; fail "inspect showed no plan"; }
"$program" import "$addon" --game-dir "$game" --data-dir "$work/data" --verbose >"$work/import.txt" 2>&1 ||
  { cat "$work/import.txt" >&2; fail "import failed"; }
[ -f "$game/behavior_packs/loomwing_dragon_flight BP/manifest.json" ] || { cat "$work/import.txt" >&2; fail "import put nothing into the game folder"; }
grep -q "class path: $share/loomwing-mods/plugin/loomwing-host.jar:$share/loomwing-mods/plugin/loomwing-plugin.jar" "$work/import.txt" ||
  { cat "$work/import.txt" >&2; fail "the installed program did not run its own jars"; }
# (A sanitizer build makes no class list, so its installation makes no archive.)
if [ -f "$share/loomwing-mods/plugin/loomwing-classes.txt" ]; then
  grep -q "class archive: $work/data/class-archive/loomwing-classes-" "$work/import.txt" ||
    { cat "$work/import.txt" >&2; fail "the installed program did not use the class archive its first run made"; }
fi
! grep -q "SDL2" "$work/inspect.txt" "$work/import.txt" || { cat "$work/import.txt" >&2; fail "a subcommand opened SDL2"; }
unset LOOMWING_LIBSDL2

# Started from any folder, the installed program writes nothing there: the tour goes to the data folder.
mkdir -p "$work/cwd"
(cd "$work/cwd" && "$program" --tour) >"$work/tour.txt" 2>&1 || { tail -20 "$work/tour.txt" >&2; fail "the tour failed"; }
[ -z "$(ls -A "$work/cwd")" ] || fail "the installed program wrote into the current folder: $(ls -A "$work/cwd")"
[ -f "$HOME/.local/share/loomwing-mods/tour/summary.txt" ] || fail "the tour wrote no summary into the data folder"
grep -q "Assets: $share/loomwing-mods/assets" "$work/tour.txt" || fail "the installed program did not use its own assets"

desktop="$share/applications/com.loomwing.mods.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$share/metainfo/com.loomwing.mods.metainfo.xml" >"$work/metainfo.txt" 2>&1 ||
  { cat "$work/metainfo.txt" >&2; fail "the AppStream metainfo is not valid"; }
[ -f "$share/doc/loomwing-mods/LICENSE" ] || fail "no licence"
# The man page says what the program's help says, subcommands included.
page="$share/man/man1/loomwing-mods.1"
[ -f "$page" ] || fail "no man page"
for word in "--game-dir" "import" "inspect" "remove"; do
  grep -q -- "$(printf '%s' "$word" | sed 's/-/\\\\-/g')" "$page" || fail "the man page does not mention $word"
done
# Tab completion offers the subcommands and a subcommand's own options, read from the program.
completion="$share/bash-completion/completions/loomwing-mods"
[ -f "$completion" ] || fail "no bash completion"
offered=$(bash -c 'shopt -s extglob; . "$1"; COMP_WORDS=("$2" "$3" "$4"); COMP_CWORD=2; _loomwing_mods; printf "%s " "${COMPREPLY[@]}"' \
  sh "$completion" "$program" import --game-r)
[ "$offered" = "--game-running-ok " ] || fail "completing 'import --game-r' offered: $offered"
offered=$(bash -c 'shopt -s extglob; . "$1"; COMP_WORDS=("$2" "$3"); COMP_CWORD=1; _loomwing_mods; printf "%s " "${COMPREPLY[@]}"' \
  sh "$completion" "$program" insp)
[ "$offered" = "inspect " ] || fail "completing 'insp' offered: $offered"
[ -f "$share/icons/hicolor/256x256/apps/com.loomwing.mods.png" ] || fail "no icon"

# The installed share folder as the user's own data home; the game's launcher, installed on the
# system, is the default handler of .mcaddon files, as the user's settings say.
system="$work/system"
mkdir -p "$system/applications" "$work/home/.config" "$work/bin"
printf '[Desktop Entry]\nType=Application\nName=Game launcher\nExec=game-launcher %%f\nMimeType=application/x-mcaddon;\n' \
  >"$system/applications/game-launcher.desktop"
printf '[Default Applications]\napplication/x-mcaddon=game-launcher.desktop\n' >"$work/home/.config/mimeapps.list"
printf '#!/bin/sh\n' >"$work/bin/game-launcher" && chmod +x "$work/bin/game-launcher"
export XDG_DATA_HOME="$share" XDG_DATA_DIRS="$system:/usr/share" XDG_CONFIG_HOME="$work/home/.config" XDG_CURRENT_DESKTOP=
export PATH="$root/usr/bin:$work/bin:$PATH"
[ -z "$(find "$root" -name mimeapps.list)" ] || fail "the installation sets default handlers (mimeapps.list)"
update-mime-database "$share/mime" || fail "update-mime-database failed"
update-desktop-database "$share/applications" || fail "update-desktop-database failed"
update-desktop-database "$system/applications" || fail "update-desktop-database failed"
cp "$addon" "$work/Dragon.mcaddon"
type=$(xdg-mime query filetype "$work/Dragon.mcaddon")
[ "$type" = "application/x-mcaddon" ] || fail "an .mcaddon is recognised as '$type'"
gio mime application/x-mcaddon >"$work/handlers.txt" 2>&1
sed -n '/Registered applications/,/Recommended/p' "$work/handlers.txt" | grep -q "com.loomwing.mods.desktop" ||
  { cat "$work/handlers.txt" >&2; fail "the app is not offered for .mcaddon"; }
default=$(xdg-mime query default application/x-mcaddon)
[ "$default" = "game-launcher.desktop" ] || fail "the default handler of .mcaddon became '$default'"
for type in application/x-mcpack application/x-mcworld application/x-mctemplate; do
  grep -q "\"$type\"" "$share/mime/packages/com.loomwing.mods.xml" || fail "$type is not declared"
  grep -q "$type" "$share/applications/mimeinfo.cache" || fail "the app is not offered for $type"
done
echo "installed, ran, and offered for .mcaddon"
