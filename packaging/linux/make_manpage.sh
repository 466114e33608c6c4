#!/bin/sh
# Makes the program's man page from its own help: help2man for the program's options, and a
# SUBCOMMANDS section from each subcommand's --help (the subcommands are read from the program's
# help, so the page lists what the program has). Usage: make_manpage.sh PROGRAM OUTPUT
set -eu
program="$1"
output="$2"
include="$output.include"
# Plain text as roff: backslashes, leading dots and quotes, and hyphens kept literal.
roff() { sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/" -e 's/-/\\-/g'; }
{
  printf '%s\n' "[SUBCOMMANDS]"
  "$program" --help | sed -n '/^Subcommands:/,$p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' |
    while read -r name; do
      printf '%s\n' ".TP" "\\fB$name\\fR" ".nf"
      "$program" "$name" --help | roff
      printf '%s\n' ".fi"
    done
  printf '%s\n' "[FILES]" \
    "The app's data (preferences, staged add-ons, the analytics log) lives in" \
    '\fI$XDG_DATA_HOME/loomwing\-mods\fR (by default \fI~/.local/share/loomwing\-mods\fR);' \
    "the game's folder is the Linux launcher's" \
    '\fI$XDG_DATA_HOME/mcpelauncher/games/com.mojang\fR.'
} >"$include"
help2man --no-info --section 1 --name "themed Minecraft add-ons, installed into the game" \
  --include "$include" --output "$output" "$program"
rm -f "$include"
