# bash completion for loomwing-mods. The subcommands and options are read from the program's own
# help, so the completion offers what the installed program has.
_loomwing_mods() {
  local cur prev sub word
  cur="${COMP_WORDS[COMP_CWORD]}"
  prev="${COMP_WORDS[COMP_CWORD-1]}"
  local program="${COMP_WORDS[0]}"
  case "$prev" in
    --data-dir|--game-dir|--out)
      COMPREPLY=($(compgen -d -- "$cur"))
      return ;;
    --language)
      COMPREPLY=($(compgen -W "Russian English Turkish Portuguese Spanish Indonesian ru en tr pt es id" -- "$cur"))
      return ;;
    --world|--headless)
      return ;;
  esac
  local subcommands
  subcommands=$("$program" --help 2>/dev/null | sed -n '/^Subcommands:/,$p' | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' | tr '\n' ' ')
  sub=""
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    if [[ " $subcommands " == *" $word "* ]]; then sub="$word"; break; fi
  done
  if [[ "$cur" == -* ]]; then
    local options
    # A subcommand takes the program's own options too.
    options=$({ "$program" $sub --help; [[ -z "$sub" ]] || echo "--data-dir --game-dir --verbose --quiet"; } 2>/dev/null |
      grep -oE -- '--[a-z][a-z-]*' | sort -u)
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return
  fi
  if [[ -z "$sub" ]]; then
    COMPREPLY=($(compgen -W "$subcommands" -- "$cur"))
  fi
  # Add-on files (and folders to reach them) wherever a file is taken.
  local IFS=$'\n'
  COMPREPLY+=($(compgen -f -X '!*.@(mcpack|mcaddon|mcworld|mctemplate)' -- "$cur") $(compgen -d -- "$cur"))
}
complete -o filenames -F _loomwing_mods loomwing-mods
