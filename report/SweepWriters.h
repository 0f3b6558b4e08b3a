#pragma once
// A speed sweep as a table for files: the "Чувствительность" window's export and the command
// line's --sweep write the same bytes.
//
// CSV (RFC 4180, UTF-8, comma-separated, CRLF): the header
//   pipe_speed_change_percent,waveguide_speed_change_percent,pipe_speed,waveguide_speed,
//   incidence_angle_deg,incidence_change_deg,miss_mm,transmission_in,transmission_back
// and one line per point (a sweep over temperatures puts temperature_c first, the speeds then
// being those at that temperature); numbers with a decimal point and up to ten significant
// digits; the last five are empty where the ray is not refracted (beyond the critical angle). The
// transmissions are energy shares at the rod–pipe boundary (model/Acoustics.h): of the rod's
// longitudinal wave at W into the wanted pipe wave, and of the echo at I′ back into the rod's
// longitudinal wave; empty where a material has no density.
// JSON (UTF-8): {"format": "chord-transducer-sweep", "version": 1, "nominal": {...}, "points": [...]}:
//   the nominal speeds and angles, then one object per point keyed by the CSV's columns, null
//   where the ray is not refracted.
#include "model/SpeedSensitivity.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class SweepFormat { Csv, Json };

// "csv" or "json"; nothing for any other name.
std::optional<SweepFormat> SweepFormatFromName(std::string_view name);

// The column names, in order; the temperature's first where the points have one.
constexpr int SweepColumnCount = 9;
extern const char* const SweepColumns[SweepColumnCount];
extern const char* const TemperatureColumn;

std::string WriteSweepCsv(const std::vector<SpeedDrift>& points);
std::string WriteSweepJson(const SensitivityDesign& design, const std::vector<SpeedDrift>& points);
std::string WriteSweep(const SensitivityDesign& design, const std::vector<SpeedDrift>& points, SweepFormat format);
