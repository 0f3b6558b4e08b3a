#!/usr/bin/env bash
# The folder-rule check on small trees: it passes a tree that keeps the rules and names every
# include that breaks them.
set -euo pipefail
script=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

write() { mkdir -p "$tree/$(dirname "$1")"; printf '%s\n' "${@:2}" > "$tree/$1"; }
write model/Store.h '#include "platform/D3DTypes.h"' '#include <string>'
write draw/Pipe.cpp '#include "model/Store.h"' '#include "platform/Device.h"'
write engine/Loop.cpp '#include "draw/Pipe.h"' '#include <QOpenGLContext>'
write app/Window.cpp '#include "editors/Editor.h"' '#include <QWidget>'
write editors/Editor.h '#include <QWidget>'
write cli/Form.cpp '#include "project/File.h"' '#include "platform/qt/DataFolder.h"' '#include <QCoreApplication>'
write gui/Render.cpp '#include "app/RunProgram.h"' '#include "engine/Loop.h"' '#include <QGuiApplication>'
write platform/D3DTypes.h '#pragma once'
bash "$script" "$tree" > "$tree/out" || { cat "$tree/out"; echo "FAIL: a clean tree was refused"; exit 1; }

write model/Bad.h '#include "editors/Editor.h"'
write draw/Bad.cpp '#include <QWidget>' '#include <QOpenGLFunctions>'
write cli/Bad.cpp '#include "app/Window.h"' '#include "engine/Loop.h"' '#include <QImage>'
write export/Bad.cpp '#include "engine/Loop.h"'
write app/Bad.cpp '#include "platform/gl/GLDevice.h"' '#include "platform/D3DTypes.h"'
if bash "$script" "$tree" > "$tree/out"; then cat "$tree/out"; echo "FAIL: breaches passed"; exit 1; fi
for expected in "model/Bad.h: includes editors/Editor.h" "draw/Bad.cpp: includes <QWidget>" \
                "draw/Bad.cpp: includes <QOpenGLFunctions>" "cli/Bad.cpp: includes app/Window.h" \
                "cli/Bad.cpp: includes engine/Loop.h" "cli/Bad.cpp: includes <QImage>" \
                "export/Bad.cpp: includes engine/Loop.h" "app/Bad.cpp: includes platform/gl/GLDevice.h" \
                "app/Bad.cpp: includes platform/D3DTypes.h" "9 include(s) break"; do
  grep -qF "$expected" "$tree/out" || { cat "$tree/out"; echo "FAIL: not reported: $expected"; exit 1; }
done
echo "check-includes reports what it should"
