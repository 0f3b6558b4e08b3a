#pragma once
// A design record: the inputs that decide the sounding path, where the record comes from
// (program version, project file, date) and the path report computed from those inputs.
// Every report, on screen, in a file or on the command line, is written from one of these.
#include "model/Params.h"
#include "model/PathReport.h"
#include "model/ProjectDocument.h"
#include "model/tolerance/ToleranceAnalysis.h"

#include <ctime>
#include <string>

struct ReportOrigin {
    std::string ProgramVersion;
    std::string ProjectFile;  // as the user named it; empty for a project not saved
    std::string Date;  // local time, ISO 8601 with the offset from UTC
};

struct DesignRecord {
    // The store the record was made from: its inputs are read from it as the report lists them.
    Parameters Store;
    ReportOrigin Origin;
    PathReport Path;
    // Over the operating temperatures with the workshop's tolerances, the yield of
    // DefaultYieldSamples builds with DefaultYieldSeed, so every record of a design repeats it.
    ToleranceReport Tolerance;
    // The project as a document (title block, notes); empty unless the maker sets it.
    ProjectDocument Document;
};

// The record of the last calculation on `store`, made at `when`.
DesignRecord MakeDesignRecord(const Parameters& store, std::string projectFile, std::time_t when = std::time(nullptr));

// "2025-03-01T14:05:09+03:00": `when` in local time.
std::string ReportDate(std::time_t when);
const char* ProgramVersion();
