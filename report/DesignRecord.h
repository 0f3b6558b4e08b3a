#pragma once
// A design record: the inputs that decide the sounding path, where the record comes from
// (program version, project file, date) and the path report computed from those inputs.
// Every report, on screen, in a file or on the command line, is written from one of these.
#include "model/PathReport.h"

#include <ctime>
#include <string>

// The inputs as the project editor takes them, read from the store; lengths in millimetres,
// speeds in metres per second.
struct ReportInputs {
    double PipeOuterDiameter = 0;
    double PipeWall = 0;
    double CLPipe = 0, CTPipe = 0;
    std::string PipeMaterial; // the library material chosen; empty for speeds of the user's own
    double CLWSpeed = 0;
    std::string WaveguideMaterial;
    double ChordLength = 0;
    double MDistance = 0;
    double ShiftFocus = 0;
    bool TransverseCase = true; // sounding case T, else L
    double WLength = 0, WDLength = 0, PEPLength = 0;

    bool operator==(const ReportInputs&) const = default;
};

ReportInputs ReportInputsOf(const Parameters& store);

struct ReportOrigin {
    std::string ProgramVersion;
    std::string ProjectFile; // as the user named it; empty for a project not saved
    std::string Date;        // local time, ISO 8601 with the offset from UTC
};

struct DesignRecord {
    ReportInputs Inputs;
    ReportOrigin Origin;
    PathReport Path;
};

// The record of the last calculation on `store`, made at `when`.
DesignRecord MakeDesignRecord(const Parameters& store, std::string projectFile, std::time_t when = std::time(nullptr));

// "2025-03-01T14:05:09+03:00": `when` in local time.
std::string ReportDate(std::time_t when);
const char* ProgramVersion();
