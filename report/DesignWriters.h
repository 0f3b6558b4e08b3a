#pragma once
// The design solver's answer for people and files: the command line's --design.
//
// Text: one line per figure, "name<TAB>unit<TAB>value", in the program's language; numbers
//   with a decimal point.
// CSV (RFC 4180, UTF-8, comma-separated, CRLF): the header
//   name,outer_diameter,wall,chord_length,m_distance,shift_focus,incidence_angle_deg,
//   refraction_angle_deg,valid,objective,range_from,range_to,range_unit,score,margin_percent,reason
//   and one line for the pipe. Millimetres and degrees; the range in °C (objective
//   "temperature") or in percent of the pipe speed ("speed"); the design's figures empty and
//   the reason given when no design was found; margin empty where unbounded.
// JSON (UTF-8): {"format": "chord-transducer-design", "version": 1} and the CSV's columns as
//   keys, numbers or null, "valid" true/false.
// A series (--design-series) writes one CSV line per pipe under one header; in JSON
//   {"format": "chord-transducer-design-series", "version": 1, "designs": [...]}, each design an
//   object with the CSV's columns as keys; in text, each pipe's lines with an empty line between.
#include "model/solver/DesignSolver.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class DesignFormat { Text, Csv, Json };

// "text", "csv" or "json"; nothing for any other name.
std::optional<DesignFormat> DesignFormatFromName(std::string_view name);

// The pipe the design is for and the solver's answer.
struct DesignRow {
    std::string Name;  // the project's
    double OuterDiameter = 0, Wall = 0;  // mm
    DesignSolution Solution;
};

std::string WriteDesign(const DesignRow& row, DesignFormat format);
std::string WriteDesignSeries(const std::vector<DesignRow>& rows, DesignFormat format);
