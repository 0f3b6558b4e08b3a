#pragma once
// The path report as text for the clipboard (tab-separated, as the window shows it), as CSV and
// as JSON. Plain C++: the window and a headless command line write the same bytes.
//
// Text: one line per section title, then "label TAB unit TAB value [TAB y TAB z]" per row,
//   numbers with the row's decimals and the caller's decimal separator, a blank line between
//   sections; each reason a path fails is a row of its own.
// CSV (RFC 4180, UTF-8, comma-separated, CRLF): the header "section,key,label,unit,value", one
//   line per figure; a point or direction is three lines keyed "ChordPoint.x", ".y", ".z";
//   each reason is a line keyed by its name (e.g. "ChordTooLong") with the Russian text as value;
//   the sounding case as "T" or "L"; numbers in full single precision with a decimal point; a
//   figure that does not exist has an empty value.
// JSON (UTF-8): one object, {"format": "chord-transducer-details", "version": 1, ...} and then
//   every figure by its key: numbers (full single precision), points and directions as [x, y, z],
//   "PathValid" true/false, "Faults" as [{"key": ..., "text": ...}], "SoundingCase" "T" or "L",
//   null for a figure that does not exist; "units" maps each key that has a unit to it.
#include "ReportTable.h"

#include <optional>
#include <string>
#include <string_view>

enum class ReportFormat { Text, Csv, Json };

// "text", "csv" or "json"; nothing for any other name.
std::optional<ReportFormat> ReportFormatFromName(std::string_view name);

std::string WriteReportText(const PathReport& report, std::string_view decimalPoint = ".");
std::string WriteReportCsv(const PathReport& report);
std::string WriteReportJson(const PathReport& report);
// The text form uses `decimalPoint`; CSV and JSON always use ".".
std::string WriteReport(const PathReport& report, ReportFormat format, std::string_view decimalPoint = ".");
