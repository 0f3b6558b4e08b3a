"""The drawing's DXF read back with ezdxf, a reader of its own: every DIMENSION measures at
full size in millimetres (or degrees) what its text states, every figure of the design is among
them, and the title block reads in Russian. The figures come from the program's JSON report of
the same project.
Usage: drawing_dxf_test.py PROGRAM PROJECT..."""
import json
import math
import os
import subprocess
import sys
import tempfile

import ezdxf


def run(program, *arguments):
    done = subprocess.run([program, *arguments, "--lang", "ru"], capture_output=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(arguments)}: exit {done.returncode}: {done.stderr.decode()}")
    return done.stdout


def stated(text):
    """The number a value states: its sign (Ø, ° or their codes) and the decimal comma taken off,
    and how many decimals it has."""
    number = text.replace("%%c", "").replace("%%d", "").replace(",", ".")
    return float(number), len(number.split(".")[1]) if "." in number else 0


def check(program, project, folder):
    failures = []
    dxf_file = os.path.join(folder, "drawing.dxf")
    run(program, "--drawing", project, "-o", dxf_file)
    report = json.loads(run(program, "--report", project, "--format", "json"))
    inputs = report["inputs"]
    outer, inner = report["RPipe"], report["RPipeIn"]
    figures = {
        "D": 2 * outer,
        "wall": outer - inner,
        "chord": 2 * report["ChordPoint"][0],
        "chord height": report["ChordHeight"],
        "focus shift": inputs["ShiftFocus"],
        "I": report["IncidenceAngle"],
        "W": report["RefractionAngle"],
        "M": inputs["MDistance"],
        "rod length": inputs["WLength"],
        "base length": inputs["WDLength"],
        "plate": inputs["PEPLength"],
        "plate diameter": inputs["PEPDiameter"],
        "piezo distance": report["PiezoTwinDistance"],
    }
    if inputs["ReflectorKind"] != "None":  # a design with a hole has the hole's view
        figures["hole diameter"] = inputs["ReflDiameter"]
        figures["hole depth"] = inputs["ReflLength"]

    doc = ezdxf.readfile(dxf_file)
    if doc.header.get("$INSUNITS") != 4:
        failures.append("the drawing's units are not millimetres")
    msp = doc.modelspace()
    values = []
    for dimension in msp.query("DIMENSION"):
        value, decimals = stated(dimension.dxf.text)
        measured = dimension.get_measurement()
        if abs(measured - value) > 0.5 * 10**-decimals + 1e-4:
            failures.append(f"a dimension reads {dimension.dxf.text} but measures {measured:.4f}")
        values.append((measured, decimals))
    for name, figure in figures.items():
        if not any(abs(value - figure) <= 1e-3 for value, decimals in values):
            failures.append(f"{name} {figure:.4f} is not among the measured dimensions {values}")
    # Full size: the pipe's outer circle has the pipe's radius.
    radii = [e.dxf.radius for e in msp.query('CIRCLE[layer=="OUTLINE"]')]
    if not any(math.isclose(r, outer, abs_tol=1e-4) for r in radii):
        failures.append(f"no outline circle of radius {outer} among {radii}")
    title = {e.dxf.text for e in msp.query('TEXT[layer=="TITLE"]')}
    for word in ("Масштаб", "Лист", "1/1"):
        if word not in title:
            failures.append(f"the title block has no «{word}»: {sorted(title)}")
    return [f"{os.path.basename(project)}: {failure}" for failure in failures]


def main():
    program, projects = sys.argv[1], sys.argv[2:]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for project in projects:
            failures += check(program, project, folder)
    for failure in failures:
        print(failure)
    print(f"{len(projects)} project(s), {len(failures)} failure(s)")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
