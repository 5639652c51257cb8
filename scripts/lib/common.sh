# shellcheck shell=bash
# What every script starts with: strict mode, the project's root as the current directory, and
# functions for progress messages, packages, builds and cleaning up.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

say() { printf '==> %s\n' "$*" >&2; }

die() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# quietly COMMAND...: shows the command's output only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || die "$* failed:"$'\n'"$output"
}

# at_exit COMMAND...: runs the command when the script ends, before those registered earlier.
exit_commands=
at_exit() { exit_commands="${*@Q} || true; $exit_commands"; }
trap 'eval "$exit_commands"' EXIT

# A folder for this run alone.
scratch=$(mktemp -d -t tidewire.XXXXXX)
at_exit rm -rf "$scratch"

install_packages() {
  local package missing=() as_root=()
  while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done < <(grep '^[a-z]' scripts/packages.txt)
  ((${#missing[@]} > 0)) || return 0

  say "Installing packages, which can take a few minutes: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  quietly "${as_root[@]}" apt-get update
  quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  say "Building $preset${1:+: $*}"
  quietly cmake --preset "$preset"
  quietly cmake --build "build/$preset" --target "${@:-all}" -- --quiet
}
