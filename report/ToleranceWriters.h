#pragma once
// The temperature and tolerance analysis for people and files: the "Допуски" window, the design
// record and the command line's --tolerance share these texts and bytes.
//
// Text: the verdict, the operating range, the coefficients used, the tolerances, the working
//   range, the worst case and its corner, the yield, the notes, then the miss against
//   temperature as a table; numbers with the caller's decimal separator.
// CSV (RFC 4180, UTF-8, comma-separated, CRLF): the miss against temperature, the header
//   temperature_c,pipe_speed,waveguide_speed,incidence_angle_deg,miss_mm,works
//   and one line per temperature; angle and miss empty where no refracted wave enters.
// JSON (UTF-8), keys stable:
//   "format": "chord-transducer-tolerance", "version": 1,
//   "Works": true/false (every corner of the tolerance box works over the whole range),
//   "Verdict": the verdict line in the program's language,
//   "DesignTemperature", "OperatingRange" {"from", "to"} in °C,
//   "WorkingRange" {"from", "to"} in °C, null for an end beyond the operating range's,
//   "AllowedMiss" mm, "AllowedMissFromReflector" true when it is half the reflector's diameter,
//   "Coefficients" {"Pipe", "Waveguide"} m/s per K, null where not known (the speed held fixed),
//   "Tolerances" {"RodAngle" °, "ChordEnd" mm, "M" mm, "Hole" mm, "Wall" mm, "SpeedPercent" %,
//     "Distribution" "uniform"/"normal"},
//   "WorstMiss" mm (null when the worst corner loses the wave or leaves the wall),
//   "WorstFailure" null, "NoRefractedWave", "OutsideWall" or "MissTooLarge",
//   "WorstCorner" {"RodAngle", "ChordEnd", "M", "HoleX", "HoleY", "Wall", "PipeSpeedPercent",
//     "WaveguideSpeedPercent", "Temperature"}, "Margin" mm (null unless it works),
//   "Yield" 0..1, "Samples", "Seed" (null, 0, 0 when no yield was run),
//   "Notes" [text], "Curve" [{the CSV's columns}].
#include "model/tolerance/ToleranceAnalysis.h"

#include <optional>
#include <string>
#include <string_view>

enum class ToleranceFormat { Text, Csv, Json };

// "text", "csv" or "json"; nothing for any other name.
std::optional<ToleranceFormat> ToleranceFormatFromName(std::string_view name);

// The verdict in plain words: "Работает от −20 до +80 °C при допусках: да, запас 0,3 мм".
std::string ToleranceVerdict(const ToleranceReport& report, std::string_view decimalPoint = ".");

// A temperature as people read it: "+80", "−20", "0" with `decimals` digits.
std::string TemperatureText(double celsius, std::string_view decimalPoint = ".", int decimals = 0);

std::string WriteTolerance(const ToleranceReport& report, ToleranceFormat format, std::string_view decimalPoint = ".");
