#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks that everything is in
# place and that the program runs from there. Usage: install_test.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "install_test: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
root=$scratch/root
dpkg-deb -x "$deb" "$root"

[ "$(dpkg-deb -f "$deb" Package)" = chord-transducer ] || fail "wrong package name"
for dep in libqt6widgets6 libqt6opengl6 qt6-qpa-plugins libgl1-mesa-dri; do
  dpkg-deb -f "$deb" Depends | grep -q "$dep" || fail "Depends lacks $dep"
done

share=$root/usr/share
expected=(
  usr/bin/chord-transducer
  usr/share/man/man1/chord-transducer.1.gz
  usr/share/doc/chord-transducer/copyright
  usr/share/doc/chord-transducer/changelog.gz
  usr/share/doc/chord-transducer/guide.html
  usr/share/doc/chord-transducer/images/main-window.png
  usr/share/applications/chord-transducer.desktop
  usr/share/mime/packages/chord-transducer.xml
  usr/share/icons/hicolor/scalable/apps/chord-transducer.svg
  usr/share/icons/hicolor/scalable/mimetypes/application-x-chord-transducer-project.svg
  usr/share/icons/hicolor/48x48/apps/chord-transducer.png
  usr/share/icons/hicolor/256x256/apps/chord-transducer.png
  usr/share/chord-transducer/materials.json
  usr/share/chord-transducer/pipes.json
  usr/lib/chord-transducer/modules/chord-step.so
  usr/lib/chord-transducer/modules/chord-window.so
  usr/lib/chord-transducer/modules/chord-step.so.sum
  usr/lib/chord-transducer/modules/chord-window.so.sum
)
for t in PipeTexture WTexture PEPTexture ReflTexture ScobaTexture UnitTexture; do
  expected+=("usr/share/chord-transducer/$t.jpg")
done
for f in "${expected[@]}"; do [ -s "$root/$f" ] || fail "missing $f"; done
[ -x "$root/usr/bin/chord-transducer" ] || fail "the program is not executable"
# "Справка → Руководство" opens the guide from ../share/doc/chord-transducer, its picture beside it.
grep -q 'images/main-window.png' "$share/doc/chord-transducer/guide.html" || fail "the guide does not show its picture"
file -b "$share/icons/hicolor/48x48/apps/chord-transducer.png" | grep -q "48 x 48" || fail "48x48 icon has another size"

# The desktop entry is valid, starts the program with a file and declares the project type.
desktop-file-validate "$share/applications/chord-transducer.desktop" || fail "invalid desktop entry"
grep -qx "Exec=chord-transducer %f" "$share/applications/chord-transducer.desktop" || fail "Exec line"
grep -qx "MimeType=application/x-chord-transducer-project;" "$share/applications/chord-transducer.desktop" ||
  fail "MimeType line"

# The file type registers: the database built from the package maps *.chordproj to it.
XDG_DATA_DIRS=$share update-mime-database "$share/mime" 2>"$scratch/mime.log" || { cat "$scratch/mime.log" >&2; fail "mime database"; }
[ -s "$scratch/mime.log" ] && { cat "$scratch/mime.log" >&2; fail "mime database warnings"; }
grep -q "application/x-chord-transducer-project:\*\.chordproj" "$share/mime/globs2" || fail "no *.chordproj glob"

# The manual page is the help: every option --help names, it names.
help=$("$root/usr/bin/chord-transducer" --help)
manual=$(MANWIDTH=200 man -l "$share/man/man1/chord-transducer.1.gz" 2>&1) || fail "man cannot show the manual page"
for option in $(grep -oE -- '--[a-z][a-z-]+' <<<"$help" | sort -u); do
  grep -q -- "$option" <<<"$manual" || fail "the manual page lacks $option"
done
# The changelog's newest entry is the package's version.
[ "$(zcat "$share/doc/chord-transducer/changelog.gz" | head -1 | sed -E 's/^[^(]*\(([^)]*)\).*/\1/')" = \
  "$(dpkg-deb -f "$deb" Version)" ] || fail "the changelog's newest entry is not the package's version"
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log" >&2; fail "lintian finds errors or warnings"; }
fi

# The unpacked program runs and says its version.
version=$("$root/usr/bin/chord-transducer" --version)
[ "$version" = "chord-transducer $(dpkg-deb -f "$deb" Version)" ] || fail "version says '$version'"

# The program links Qt Core and the C and C++ runtimes only: Qt Gui, Widgets, OpenGL and X are
# the window module's, Open CASCADE the STEP module's, and the program finds both.
needed=$(readelf -d "$root/usr/bin/chord-transducer" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p')
for library in $needed; do
  [[ "$library" =~ ^(libQt6Core\.so|libstdc\+\+\.so|libm\.so|libgcc_s\.so|libc\.so) ]] ||
    fail "the program links $library"
done
grep -q '^libQt6Core\.so' <<<"$needed" || fail "the program does not link Qt Core: $needed"
readelf -d "$root/usr/lib/chord-transducer/modules/chord-window.so" | grep -q 'NEEDED.*libQt6Widgets' ||
  fail "the window module lacks Qt Widgets"
readelf -d "$root/usr/lib/chord-transducer/modules/chord-step.so" | grep -q 'NEEDED.*libTKernel' || fail "the STEP module lacks Open CASCADE"
dpkg-deb -f "$deb" Depends | grep -q libocct || fail "Depends lacks Open CASCADE"

# It reports a project with no display.
printf '{"format": "chord-transducer-project", "version": "1.0"}' >"$scratch/default.chordproj"
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/chord-transducer" --report "$scratch/default.chordproj" \
  --format json >"$scratch/report.json" || fail "the unpacked program cannot report"
grep -q '"PathValid": true' "$scratch/report.json" || fail "report of the default project: $(head -c 200 "$scratch/report.json")"
# It writes STEP through the installed module.
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/chord-transducer" --export-step "$scratch/default.chordproj" \
  -o "$scratch/default.step" || fail "the unpacked program cannot export STEP"
head -1 "$scratch/default.step" | grep -q '^ISO-10303-21;' || fail "the exported STEP file: $(head -c 200 "$scratch/default.step")"
# Both languages travel inside the program.
for lang in "en:Pipe outer diameter" "ru:Наружный диаметр трубы"; do
  "$root/usr/bin/chord-transducer" --lang "${lang%%:*}" --report "$scratch/default.chordproj" | grep -q "${lang#*:}" ||
    fail "the unpacked program's report in ${lang%%:*} lacks '${lang#*:}'"
done

# It writes the glTF scene through the installed window module, with no display.
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/chord-transducer" --export-gltf "$scratch/default.chordproj" \
  -o "$scratch/default.glb" || fail "the unpacked program cannot export glTF"
[ "$(head -c 4 "$scratch/default.glb")" = glTF ] || fail "the exported glTF file: $(head -c 20 "$scratch/default.glb")"
# It starts its window through the installed module: where no window can be shown, the window's
# own one line, not a missing module.
set +e
start=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen LANGUAGE=ru LC_ALL=C.UTF-8 \
  "$root/usr/bin/chord-transducer" 2>&1 >/dev/null)
status=$?
set -e
[ "$status" = 1 ] && [[ "$start" == "Не удалось запустить программу: "* ]] ||
  fail "the unpacked program does not start its window ($status): $start"

# Under a display, it draws the project as the build does: with the textures from
# share/chord-transducer, as the build's program takes them from beside itself.
if [ -n "${DISPLAY:-}" ]; then
  "$root/usr/bin/chord-transducer" --render "$scratch/default.chordproj" -o "$scratch/installed.bmp" --size 320x240 ||
    fail "the unpacked program cannot render"
  "$build/chord-transducer" --render "$scratch/default.chordproj" -o "$scratch/built.bmp" --size 320x240 ||
    fail "the built program cannot render"
  cmp -s "$scratch/installed.bmp" "$scratch/built.bmp" || fail "the unpacked program draws another picture"
fi


echo "install_test: $(basename "$deb") installs $(find "$root" -type f | wc -l) files, all in place"
