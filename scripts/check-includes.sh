#!/usr/bin/env bash
# Fails when a source file includes a folder its own folder may not use (docs/ARCHITECTURE.md):
# the project's folders by `#include "folder/..."`, Qt Gui, Widgets and OpenGL by their headers.
# Usage: scripts/check-includes.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# What each folder may include of the others (besides itself).
declare -A allowed=(
  [files]=""
  [platform]="files"
  [model]="platform"
  [report]="drawing model platform"
  [draw]="model platform"
  [drawing]="model platform"
  [materials]="files platform"
  [pipes]="files platform"
  [project]="materials pipes files model platform"
  [export]="files draw model platform"
  [engine]="files draw model platform"
  [editors]="engine project materials pipes files draw model platform"
  [cli]="export project report drawing materials pipes files model platform"
  [app]="cli editors engine export project report drawing materials pipes files draw model platform"
  [gui]="app cli editors engine export project report drawing materials pipes files draw model platform"
  [tools]="gui app cli editors engine export project report drawing materials pipes files draw model platform"
)
# Folders that reach the device only through engine/: of platform/ they may use platform/qt/.
engine_only="app cli gui"
# Folders that stay free of Qt Widgets; the first four also of OpenGL. Those free of Qt Gui
# as well: cli/ is the program's executable, which links Qt Core only.
no_opengl="model draw report project"
no_widgets="$no_opengl files platform materials pipes export engine cli drawing"
no_gui="model draw project files materials pipes cli"
# Known breaches, "file -> include", each to go; a listed one that is gone is reported.
known=()

is_known() {
  local item
  for item in "${known[@]}"; do [[ "$item" == "$1" ]] && return 0; done
  return 1
}

failures=0
seen=()
report() {  # file, include, why
  if is_known "$1 -> $2"; then
    seen+=("$1 -> $2")
  else
    echo "$1: includes $2: $3"
    failures=$((failures + 1))
  fi
}

for folder in "${!allowed[@]}"; do
  [[ -d "$folder" ]] || continue
  while IFS= read -r -d '' file; do
    while IFS= read -r include; do
      if [[ "$include" =~ ^\"([a-z]+)/ ]]; then
        target=${BASH_REMATCH[1]}
        [[ "$target" == "$folder" || ! -d "$target" ]] && continue
        [[ " ${allowed[$folder]} " == *" $target "* ]] || report "$file" "${include//\"/}" "$folder/ may not use $target/"
        if [[ "$target" == platform && " $engine_only " == *" $folder "* && "$include" != \"platform/qt/* ]]; then
          report "$file" "${include//\"/}" "$folder/ reaches the device only through engine/"
        fi
      elif [[ "$include" =~ ^\<(QtWidgets/|QtOpenGLWidgets/|QOpenGLWidget|QApplication\>|QWidget|QMainWindow|QDialog|QPushButton|QMessageBox|QMenu|QLabel|QCheckBox|QSlider|QComboBox|QAbstractButton) ]]; then
        [[ " $no_widgets " == *" $folder "* ]] && report "$file" "$include" "$folder/ is free of Qt Widgets"
      elif [[ "$include" =~ ^\<(QtOpenGL/|QOpenGL|qopengl|GL/) ]]; then
        [[ " $no_opengl " == *" $folder "* ]] && report "$file" "$include" "$folder/ is free of OpenGL"
      elif [[ "$include" =~ ^\<(QtGui/|QGuiApplication\>|QImage|QPainter|QPixmap|QIcon\>|QFont|QColor\>|QScreen\>|QWindow\>|QPdfWriter\>|QTextDocument\>|QSurfaceFormat\>) ]]; then
        [[ " $no_gui " == *" $folder "* ]] && report "$file" "$include" "$folder/ is free of Qt Gui"
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\([<"][^>"]*[>"]\).*/\1/p' "$file")
  done < <(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

for item in "${known[@]}"; do
  printf '%s\n' "${seen[@]}" | grep -qxF -- "$item" || echo "note: no longer needed, remove from the known list: $item"
done
if ((failures > 0)); then
  echo "$failures include(s) break the folder rules (docs/ARCHITECTURE.md)"
  exit 1
fi
echo "folder rules kept"
