# shellcheck shell=bash disable=SC2154 # $scratch comes from common.sh
# Runs 32-bit Windows programs on an amd64 Debian 12 whose kernel need not run i386 code: Debian
# 13's Wine 10 for i386 under its qemu-user, both unpacked into a cache folder on first use.
# docs/maintaining.md gives the reasons.
#
#   start_wine               makes a throw-away prefix, stopped and removed when the script ends
#   wine PROGRAM [ARG...]    runs a program in it
#
# Wine takes the ANSI code page from $wine_locale: 932 as it is set here, 1252 with en_US.UTF-8.

wine_locale=ja_JP.UTF-8
wine_home=${XDG_CACHE_HOME:-$HOME/.cache}/tidewire/wine
wine_root=$wine_home/root
wine_bin=$wine_root/usr/lib/wine

export WINEARCH=win32 WINEPREFIX=$scratch/prefix WINESERVER=$wine_bin/wineserver
export WINEDEBUG=${WINEDEBUG--all}
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winewayland.drv='

# Wine's WinINet would take a proxy from the environment for the system's own setting.
wine() {
  env -u http_proxy -u HTTP_PROXY LOCPATH="$wine_home/locale" LC_ALL="$wine_locale" \
    "$wine_bin/wine-preloader" "$wine_bin/wine" "$@"
}

# Downloads with apt's state kept apart, so that the machine's own packages stay as they are.
unpack_wine() {
  local apt=$wine_home/apt mirror deb
  # shellcheck disable=SC2016 # $(REPO_URI) is apt's placeholder
  mirror=$(apt-get indextargets --no-release-info --format '$(REPO_URI)' 'Release: bookworm' |
    sed -n 1p)
  [[ $mirror ]] || die "apt knows no Debian 12 mirror to fetch Wine from"
  mkdir -p "$apt"/{lists,archives}/partial
  : >"$apt/status"
  echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main" \
    >"$apt/sources.list"
  local apt_get=(apt-get -o APT::Architecture=i386
    -o APT::Architectures::=i386 -o APT::Architectures::=amd64
    -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=- -o Dir::Cache="$apt"
    -o Dir::State::Lists="$apt/lists" -o Dir::State::Status="$apt/status"
    -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)" -o Acquire::Retries=3)
  quietly "${apt_get[@]}" update
  quietly "${apt_get[@]}" install -y --download-only --no-install-recommends wine32
  for deb in "$apt"/archives/*.deb; do dpkg -x "$deb" "$wine_root"; done
  # Debian 12's own qemu 7.2 ignores MAP_FIXED_NOREPLACE, and Wine then takes 45 s to start.
  quietly env -C "$apt" "${apt_get[@]}" download qemu-user:amd64
  dpkg -x "$apt"/qemu-user_*.deb "$apt/qemu"
  mv "$apt/qemu/usr/bin/qemu-i386" "$wine_home/"
  rm -rf "$apt"
}

# Does by hand what installing the packages would have done, and routes Wine's execs through qemu.
finish_wine_root() {
  ln -sfn usr/lib "$wine_root/lib"
  : >"$wine_root/etc/ld.so.cache" # hides the machine's cache, and with it its 32-bit libc
  local zlib=$wine_root/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll
  cp "$wine_root/usr/i686-w64-mingw32/lib/zlib1.dll" "$zlib"
  { printf 'Wine builtin DLL' && head -c 16 /dev/zero; } |
    dd of="$zlib" bs=1 seek=64 conv=notrunc status=none

  # Wine starts every process as "wine-preloader wine ARGS".
  printf '#!/bin/sh\nexec "%s" -L "%s" "$@"\n' "$wine_home/qemu-i386" "$wine_root" \
    >"$wine_bin/wine-preloader"
  printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine_bin/wine-preloader" "$wine_bin/wineserver32" \
    >"$WINESERVER"
  chmod +x "$wine_bin/wine-preloader" "$WINESERVER"

  local language
  mkdir -p "$wine_home/locale"
  for language in ja_JP en_US; do
    localedef -i "$language" -f UTF-8 "$wine_home/locale/$language.UTF-8"
  done
}

# The prefix that every run starts from a copy of.
create_wine_template() {
  local -x WINEPREFIX=$wine_home/template DISPLAY=
  local font
  wine wineboot --init
  cp /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  for font in 'ＭＳ Ｐゴシック' 'MS PGothic' 'MS UI Gothic'; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /d IPAPGothic /f
  done
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
  "$WINESERVER" -w
}

# Fills the cache unless that is done. Runs that start together take turns.
install_wine() (
  mkdir -p "$(dirname "$wine_home")"
  exec 9>"$wine_home.lock"
  flock 9
  [[ ! -e $wine_home/ready ]] || return 0

  rm -rf "$wine_home"
  say "Unpacking 32-bit Wine into $wine_home (once, about a minute)"
  unpack_wine
  finish_wine_root
  say "Setting Wine up (once, about a minute; log: $wine_home/set-up.log)"
  create_wine_template >"$wine_home/set-up.log" 2>&1 9>&-
  touch "$wine_home/ready"
)

stop_wine() {
  "$WINESERVER" -k
  "$WINESERVER" -w
}

start_wine() {
  install_wine
  cp -a "$wine_home/template" "$WINEPREFIX"
  at_exit stop_wine
  # Wine's background processes keep the streams and the DISPLAY of whoever starts them. Started
  # here, they hold no caller's pipe open.
  "$WINESERVER" -p </dev/null &>/dev/null
  wine cmd /c exit </dev/null &>/dev/null
}
