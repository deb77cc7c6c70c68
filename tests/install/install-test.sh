#!/usr/bin/env bash
# The program installed into a prefix of its own, as a desktop would find it, run from
# elsewhere: its files in place and valid, its data found, an operator's caption file first.
# Usage: install-test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
data=$prefix/share/brimvale-darivo
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; exit 1; }

# ---- What is installed, and only that ----
for file in bin/darivo share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man1/darivo.1 \
  share/brimvale-darivo/names.txt share/brimvale-darivo/opponents.txt share/brimvale-darivo/team.txt \
  share/brimvale-darivo/captions.txt share/doc/brimvale-darivo/copyright; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
# Free software, and the desktop's software centre says under which licence.
grep -q '^License: GPL-3+$' "$prefix/share/doc/brimvale-darivo/copyright" || fail "the copyright file names no GPL-3+"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo names no project licence"
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$icon" ]; then fail "no ${size}px icon"; continue; fi
  # The PNG header's width and height, bytes 16-23.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}px icon is ${width}x${height}"
done
# Every picture and sound of the run folder, the larger variants included, and nothing else.
(cd "$build/run" && find bmp ships flags2 sounds -type f | sort) >"$work/run-files"
(cd "$data" && find bmp ships flags2 sounds -type f | sort) >"$work/installed-files"
diff -u "$work/run-files" "$work/installed-files" >&2 || fail "the installed pictures and sounds differ from the run folder's"
grep -q '@2x\.png$' "$work/installed-files" || fail "no @2x variant installed"
grep -q '@3x\.png$' "$work/installed-files" || fail "no @3x variant installed"
stray=$(find "$prefix" -type f -name 'darivo*' ! -path "$prefix/bin/darivo" ! -name 'darivo.1')
[ -z "$stray" ] || fail "installed beside the program: $stray"
[ "$(ls "$prefix/bin")" = darivo ] || fail "bin holds more than darivo: $(ls "$prefix/bin")"

# ---- The desktop's own checks ----
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
if LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/darivo.1" 2>"$work/man-warnings" >"$work/man.txt"; then
  [ ! -s "$work/man-warnings" ] || { cat "$work/man-warnings" >&2; fail "the manual page has warnings"; }
  for option in --help --version --check FILE; do
    grep -q -- "$option" "$work/man.txt" || fail "the manual page does not describe $option"
  done
else
  fail "man cannot format the manual page"
fi

# ---- The installed program finds its data from anywhere ----
if "$prefix/bin/darivo" --help 2>/dev/null | grep -q -- --check; then
  elsewhere=$work/elsewhere
  nothing=$work/nothing
  mkdir -p "$elsewhere" "$nothing"
  # Only what the test names: the installed prefix, or nothing, as the data folders.
  check() { (cd "$elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    XDG_DATA_HOME="$1" XDG_DATA_DIRS="$2" "$prefix/bin/darivo" --check >"$work/check.out" 2>"$work/check.err"); }

  check "$nothing" "$prefix/share" || { cat "$work/check.err" >&2; fail "--check from another folder, data in XDG_DATA_DIRS"; }
  check "$nothing" "$nothing" || { cat "$work/check.err" >&2; fail "--check from another folder, data only in the prefix"; }

  # An operator's own caption file comes before the installed one: one that cannot be read
  # shows that it is the one the program took.
  mkdir -p "$work/home/brimvale-darivo/captions.txt"
  if check "$work/home" "$prefix/share"; then
    fail "--check passed over the user's own captions.txt"
  else
    grep -q 'captions.txt' "$work/check.err" || fail "--check did not name the user's captions.txt: $(cat "$work/check.err")"
  fi

  rm "$data/bmp/hit.bmp"
  if check "$nothing" "$prefix/share"; then
    fail "--check passed with bmp/hit.bmp missing"
  else
    grep -q 'hit.bmp' "$work/check.err" || fail "--check did not name hit.bmp: $(cat "$work/check.err")"
  fi
else
  echo "darivo has no --check: the run from another folder is not tested" >&2
fi

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "installed and checked in $prefix"
