#!/usr/bin/env bash
# Fails when a folder's library (libchord_*.a) or a binary's own sources hold a mutable global
# with no entry in docs/ARCHITECTURE.md ("Who owns what"), and when an entry names a global
# that is gone. Each binary (the program, each module, a test) has its own copy of every such
# global, so each is a decision written down there.
#
# A mutable global is a symbol the compiler puts in a writable data section (.bss, .data,
# .tbss, .tdata; not .data.rel.ro, which is read-only once loaded): file- and namespace-scope
# variables, static data members, function-local statics (a local static with a dynamic start
# is also found by its guard variable, for the compiler may drop its storage). Not program
# state, so left out: typeinfo and vtables (lambdas' too), guard variables themselves, Qt's
# meta-object and meta-type data, Open CASCADE's type descriptors, the C++ runtime's own
# (`std::`, `__`-prefixed, `DW.ref.`) and string literals. Names are the demangled ones of `nm -C`, as the entries write them.
#
# Usage: scripts/check-globals.sh <build directory> [source root]
set -euo pipefail
build=${1:?usage: check-globals.sh <build directory> [source root]}
root=${2:-$(cd "$(dirname "$0")/.." && pwd)}
doc="$root/docs/ARCHITECTURE.md"
section="Who owns what"

shopt -s nullglob
libraries=("$build"/libchord_*.a)
if ((${#libraries[@]} == 0)); then
  echo "$build: no libchord_*.a: build first"
  exit 1
fi
# The sources a binary compiles beside the libraries, named as the binary.
declare -A own_objects=(
  [chord-transducer]=chord-transducer.dir
  [chord-window.so]=chord_window.dir
  [chord-step.so]=chord_step.dir
)

# "file<TAB>name" for every mutable global an archive or object file defines.
globals_of() {
  nm -C --defined-only -f sysv "$@" | awk -F'|' '
    /^Symbols from / { file = $0; sub(/^Symbols from /, "", file); sub(/:$/, "", file)
                       sub(/^.*\[/, "", file); sub(/\]$/, "", file); sub(/^.*\//, "", file); next }
    NF >= 7 {
      section = $NF; gsub(/ /, "", section)
      kind = $(NF - 4); gsub(/ /, "", kind)
      name = $1; for (i = 2; i <= NF - 6; i++) name = name "|" $i
      sub(/^ +/, "", name); sub(/ +$/, "", name)
      if (kind !~ /^[BbDdVvu]$/) next
      if (section !~ /^\.(bss|data|tbss|tdata)(\.|$)/ || section ~ /^\.data\.rel\.ro(\.|$)/) next
      print file "\t" name
    }' | sed -E 's/\tguard variable for /\t/' | awk -F'\t' '
      {
        name = $2
        if (name ~ /^(typeinfo for |typeinfo name for |vtable for |construction vtable for |VTT for )/) next
        if (name ~ /^(std::|__|DW\.ref\.|\.)/ || name ~ /::__[^:]*$/) next
        if (name ~ /(^|::)staticMetaObject$/ || name ~ /(^|::)qt_meta/ || name ~ /^QtPrivate::/) next
        if (name ~ /^qt_incomplete_metaTypeArray</ || name ~ /^qt_version_tag/) next
        if (name ~ /^opencascade::type_instance</) next
        print
      }' | sort -u
}

# "binary<TAB>name<TAB>file" for everything built.
found=$(
  for library in "${libraries[@]}"; do
    globals_of "$library" | sed "s|^|$(basename "$library")\t|" | awk -F'\t' '{print $1 "\t" $3 "\t" $2}'
  done
  for binary in "${!own_objects[@]}"; do
    objects=()
    while IFS= read -r -d '' object; do objects+=("$object"); done \
      < <(find "$build/CMakeFiles/${own_objects[$binary]}" -name '*.o' -print0 2>/dev/null)
    ((${#objects[@]})) || continue
    globals_of "${objects[@]}" | awk -F'\t' -v b="$binary" '{print b "\t" $2 "\t" $1}'
  done | sort -t$'\t' -u -k1,1 -k2,2
)

# "binary<TAB>name" for every entry: a bold **libchord_x.a** (or binary) line starts a group,
# each table row after it whose first cell is `name` is one global of it.
if ! grep -q "^### $section\$" "$doc"; then
  echo "$doc: no section \"### $section\""
  exit 1
fi
entries=$(awk -v title="### $section" '
  $0 == title { inside = 1; next }
  inside && /^(#|##|###) / { exit }
  !inside { next }
  /^\*\*[^*]+\*\*$/ { binary = substr($0, 3, length($0) - 4); next }
  /^\| *`[^`]+` *\|/ {
    name = $0; sub(/^\| *`/, "", name); sub(/`.*$/, "", name)
    if (binary == "") { print "?\t" name; next }
    print binary "\t" name
  }' "$doc")
if grep -q $'^?\t' <<<"$entries"; then
  grep $'^?\t' <<<"$entries" | cut -f2 | sed "s|^|docs/ARCHITECTURE.md ($section): |; s|\$|: an entry before any **library** line|"
  exit 1
fi

names_found=$(cut -f1,2 <<<"$found" | sort -u)
entries=$(sort -u <<<"$entries")
failures=0
while IFS=$'\t' read -r binary name; do
  [[ -n "$binary" ]] || continue
  file=$(awk -F'\t' -v b="$binary" -v n="$name" '$1 == b && $2 == n { print $3; exit }' <<<"$found")
  echo "$binary: $name: a mutable global with no entry in docs/ARCHITECTURE.md ($section) [$file]"
  failures=$((failures + 1))
done < <(LC_ALL=C comm -23 <(LC_ALL=C sort <<<"$names_found") <(LC_ALL=C sort <<<"$entries"))
while IFS=$'\t' read -r binary name; do
  [[ -n "$binary" ]] || continue
  echo "$binary: $name: an entry in docs/ARCHITECTURE.md ($section) whose global is gone; remove the entry"
  failures=$((failures + 1))
done < <(LC_ALL=C comm -13 <(LC_ALL=C sort <<<"$names_found") <(LC_ALL=C sort <<<"$entries"))

count=$(grep -c . <<<"$names_found" || true)
if ((failures)); then
  echo "$failures global(s) and entries disagree (of $count mutable globals found)"
  exit 1
fi
echo "$count mutable globals, each with its entry"
