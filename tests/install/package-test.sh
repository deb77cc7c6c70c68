#!/usr/bin/env bash
# The Debian package as `cpack -G DEB` builds it: the libraries it links and the fonts as its
# dependencies, the program and its data as its contents.
# Usage: package-test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
package=$(find "$work" -maxdepth 1 -name '*.deb')
[ -n "$package" ] || { cat "$work/cpack.log" >&2; echo "FAIL: cpack made no .deb" >&2; exit 1; }

dpkg-deb --info "$package" >"$work/info"
dpkg-deb --contents "$package" >"$work/contents"
cat "$work/info"

depends=$(sed -n 's/^ Depends: //p' "$work/info")
# The package names alone, one a line, without their versions.
sed 's/, /\n/g' <<<"$depends" | sed 's/ .*//' >"$work/depends"
for package_name in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-2.0-0 libc6 libstdc++6 \
  fonts-liberation fonts-noto-core fonts-noto-ui-core fonts-noto-cjk fonts-noto-color-emoji; do
  grep -qxF "$package_name" "$work/depends" || fail "Depends lacks $package_name: $depends"
done
for field in Maintainer Section Description; do
  grep -q "^ $field: ." "$work/info" || fail "no $field"
done

for path in ./usr/bin/darivo ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
  ./usr/share/man/man1/darivo.1 ./usr/share/icons/hicolor/512x512/apps/$id.png \
  ./usr/share/doc/brimvale-darivo/copyright \
  ./usr/share/brimvale-darivo/captions.txt ./usr/share/brimvale-darivo/names.txt \
  ./usr/share/brimvale-darivo/bmp/sunset4.bmp ./usr/share/brimvale-darivo/sounds/ ./usr/share/brimvale-darivo/ships/; do
  grep -q " $path" "$work/contents" || fail "the package lacks $path"
done
# Every picture and sound of the run folder.
expected=$(cd "$build/run" && find bmp ships flags2 sounds -type f | wc -l)
packaged=$(grep -cE ' \./usr/share/brimvale-darivo/(bmp|ships|flags2|sounds)/[^ ]+[^/]$' "$work/contents")
[ "$expected" = "$packaged" ] || fail "the package holds $packaged pictures and sounds, the run folder $expected"
! grep -q 'darivo-sim' "$work/contents" || fail "the package holds darivo-sim"

[ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "package $(basename "$package") checked"
