#pragma once
// The path report laid out for people and files: sections of labelled rows with their units and
// the decimals shown. The "Детали" window and every writer walk this one table.
#include "DesignRecord.h"

#include "model/PathReport.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ReportRow {
    enum class Kind {
        Number,  // Values[0]
        Vector,  // Values: x, y, z
        Text,  // Text
        Flag,  // Flag
        List,  // Items: a stable key and a text each, possibly none
        None,  // a figure that does not exist for this geometry
    };
    Kind kind = Kind::None;
    std::string Key;  // stable ASCII name for files: the store's name where there is one
    std::string Label;  // caption, in the program's language
    std::string Unit;  // "°", "мм", "м/с", "мкс" or empty
    int Decimals = 0;  // digits after the decimal point shown to people
    std::array<double, 3> Values{};
    std::string Text;
    std::string Code;  // of a text row, what files carry instead of the shown text
    bool Flag = false;
    std::vector<std::pair<std::string, std::string>> Items;
    bool KeysOnly = false;  // a List that JSON writes as its keys alone, ["L", "T"]
    // Of a List, what JSON writes beside each item's key: its codes and its figures, one list
    // per item, or none at all.
    std::vector<std::vector<std::pair<std::string, std::string>>> ItemCodes;
    std::vector<std::vector<std::pair<std::string, double>>> ItemFigures;
    // A flag that is false, or a list's items, warn without making the path fail: shown
    // amber, not red.
    bool Advisory = false;
};

struct ReportSection {
    std::string Key;  // ASCII
    std::string Title;  // heading, in the program's language
    std::vector<ReportRow> Rows;
    bool Nested = false;  // JSON holds its rows in an object of their own, named by Key
};

// The computed figures, as the "Детали" window shows them; last, whether the parts fit
// ("Конструкция").
std::vector<ReportSection> ReportTable(const PathReport& report);
// Which waves enter the pipe, the margins, the energy through the boundary and the beam: the
// last sections of ReportTable, and what the "Акустика" window shows.
std::vector<ReportSection> AcousticsTable(const DesignAcoustics& acoustics);
// A whole record: the inputs ("inputs"), then program version, project file and date
// ("document"), then the computed figures, and last the temperatures and tolerances ("tolerance").
std::vector<ReportSection> DesignTable(const DesignRecord& record);

// `value` with `decimals` digits after `decimalPoint`, rounded; a value that rounds to zero
// never shows a minus sign.
std::string FormatFixed(double value, int decimals, std::string_view decimalPoint = ".");

// A fault's sentence as people read it: PathFaultText, with the second wave's angle where
// there is one.
std::string FaultSentence(PathFault fault, const PathReport& report);

// What people read in a cell of a row other than a number: "да"/"нет" for a flag, a dash for a
// figure that does not exist.
std::string FlagText(bool flag);
extern const char* const NoValueText;
