#pragma once
// A design record (report/DesignRecord.h) as text for the clipboard (tab-separated, as the
// window shows it), as CSV for scripts, as CSV for spreadsheets and as JSON. Plain C++: the
// window and a headless command line write the same bytes. Every form opens with the inputs,
// then the program version, the project file and the date, then the computed figures.
//
// Text: one line per section title, then "label TAB unit TAB value [TAB y TAB z]" per row,
//   numbers with the row's decimals and the caller's decimal separator, a blank line between
//   sections; each reason a path fails is a row of its own.
// CSV (RFC 4180, UTF-8, comma-separated, CRLF): the header "section,key,label,unit,value", one
//   line per figure; a point or direction is three lines keyed "ChordPoint.x", ".y", ".z";
//   each reason is a line keyed by its name (e.g. "ChordTooLong") with the Russian text as value;
//   the sounding case as "T" or "L"; a material as its library name, empty for speeds of the
//   user's own; numbers in full single precision with a decimal point; a figure that does not
//   exist has an empty value.
// Spreadsheet CSV: the same lines, after a UTF-8 byte-order mark, with the caller's decimal
//   separator in numbers and ";" between fields where that separator is ",", "," elsewhere, and
//   yes/no as the window shows them ("да"/"нет" in Russian) instead of true/false.
// JSON (UTF-8): one object, {"format": "chord-transducer-details", "version": 2,
//   "inputs": {...}, "document": {"ProgramVersion", "ProjectFile" ("" when not saved), "Date"},
//   and then every computed figure by its key}: numbers (full single precision), points and
//   directions as [x, y, z], "PathValid" true/false, "Faults" as [{"key": ..., "text": ...}],
//   "SoundingCase" "T" or "L", null for a figure that does not exist; "units" maps each key
//   that has a unit, inputs included, to it. Version 1 had no "inputs" and no "document".
// The inputs are the values as entered, at their fields' decimals; "ReflectorKind" is "None",
// "FlatBottomHorizontal", "FlatBottomAlongRay" or "VerticalCylinder". The waveguide's angles
// (RefractionAngle, WaveguideToPipeAxis, WaveguideToPipeNormal) and PiezoHeight do not exist
// without a refracted wave; WallTime and RoundTripTime do not exist while the path fails for
// any reason but SecondModeEnters (a second wave spoils the echo, not the path's geometry).
// Inputs of the acoustics: "PEPDiameter" (mm), "Frequency" (MHz), "CTWSpeed" (m/s), "PipeDensity",
// "WDensity" (kg/m³), "PipeAttenuation", "WAttenuation" (dB/mm at 1 MHz, 0 where none is known).
// The acoustics (model/Acoustics.h), after the recommended values:
//   "FirstCriticalAngle", "SecondCriticalAngle": degrees in the rod, against the pipe's
//     longitudinal and shear speeds; null where the rod is not slower than that wave;
//   "ModesInPipe": the pipe waves that enter at W, ["L"], ["T"], ["L", "T"] or [] (CSV: one line
//     each keyed "ModesInPipe", its value "L" or "T");
//   "SecondModeAngle": degrees in the wall of the wave beside the wanted one (longitudinal in
//     case T, where it is the fault "SecondModeEnters" in "Faults"; shear in case L, a note);
//     null where none enters;
//   "SpeedMarginPipePercent" (the pipe speed's rise) and "SpeedMarginWaveguidePercent" (the rod
//     speed's fall, negative) at which the wanted wave is lost, percent of each nominal speed,
//     the other nominal; null where the wave cannot be lost (no refraction, a ray along the normal);
//   "EnergyIn" (rod → pipe, the rod's longitudinal wave at W) and "EnergyBack" (pipe → rod, the
//     echo in the wanted mode at I): objects of "ReflectedL", "ReflectedT", "TransmittedL",
//     "TransmittedT", shares of the incident energy flux adding up to 1 (CSV: sections "EnergyIn"
//     and "EnergyBack", those keys); null without a refracted wave or with a density not set;
//   "BoundaryLossDb" (both crossings), "AttenuationLossDb" (rod, base and wall both ways, from the
//     materials that have a figure), "RoundTripLossDb" (their sum), decibels;
//     "WaveguideAttenuationKnown", "PipeAttenuationKnown" true/false;
//   "BeamModel": "FarFieldCircularPiston", the approximation the beam's figures use;
//   "WavelengthWaveguide", "WavelengthPipe", "NearFieldLength" (the piezo element's in the rod),
//     "PathInWaveguideWavelengths" (rod, base and ray in the wall, reduced to the rod's
//     wavelength, against NearFieldLength), "BeamWidthAtReflector" (−6 dB, across the ray): mm;
//     "BeamHalfAngleRod", "BeamHalfAnglePipe": −6 dB half angles, degrees;
//     "ReflectorInFarField", "HoleInBeam": true/false; "HoleInBeamPipeLowPercent",
//     "HoleInBeamPipeHighPercent": the pipe speed's changes that keep the hole in the beam, null
//     where unbounded.
// After the acoustics, the section "Конструкция" (model/fit/PartsFit.h): "PartsFit" true/false,
//   and "FitWarnings", a list of {"key", "part", "side", "by", "text"}: the check that failed
//   ("OutsideHousing", "PartsIntersect", "HoleNotDrillable", "RodOutsidePipe"), the part
//   ("Waveguide", "Base", "Piezo", "Bracket", "Reflector"), the side ("Side", "Top", "Bottom",
//   "Front", "Back", "SectorEdge", "PipeStart", "PipeEnd", "Bore", or null), the figure in mm
//   and the sentence; [] when the parts fit. They are warnings: "PathValid" does not depend on
//   them. CSV: a line each, keyed by the check, with the sentence as value.
// The last section, "tolerance" (an object of its own in JSON), holds the operating conditions
// and tolerances as entered (DesignTemperature, TemperatureMin, TemperatureMax, CLPipePerKelvin,
// CTPipePerKelvin, CLWSpeedPerKelvin (null where not known), ToleranceRodAngle,
// ToleranceChordEnd, ToleranceM, ToleranceHole, ToleranceWall, ToleranceSpeedPercent,
// AllowedMiss, ToleranceDistribution "uniform"/"normal") and the analysis: "Verdict" (its code
// "works"/"fails"), "Works", "WorkingFrom"/"WorkingTo" (°C, null for an end beyond the operating
// range), "WorstMiss" (null when the worst corner loses the wave or leaves the wall),
// "WorstTemperature", "Margin", "Yield" (percent), "YieldSamples", "YieldSeed"
// (report/ToleranceWriters.h explains each).
#include "DesignRecord.h"
#include "ReportTable.h"

#include <optional>
#include <string>
#include <string_view>

enum class ReportFormat { Text, Csv, SpreadsheetCsv, Json };

// "text", "csv", "csv-excel" or "json"; nothing for any other name.
std::optional<ReportFormat> ReportFormatFromName(std::string_view name);

// The field separator a spreadsheet expects next to the decimal separator.
char SpreadsheetSeparator(std::string_view decimalPoint);

std::string WriteReportText(const DesignRecord& record, std::string_view decimalPoint = ".");
std::string WriteReportCsv(const DesignRecord& record);
std::string WriteSpreadsheetCsv(const DesignRecord& record, std::string_view decimalPoint);
std::string WriteReportJson(const DesignRecord& record);
// The text form and the spreadsheet CSV use `decimalPoint`; CSV and JSON always use ".".
std::string WriteReport(const DesignRecord& record, ReportFormat format, std::string_view decimalPoint = ".");
