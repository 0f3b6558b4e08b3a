#include "DesignRecord.h"

DesignRecord MakeDesignRecord(const Parameters& store, std::string projectFile, std::time_t when)
{
    return {store,
            {ProgramVersion(), std::move(projectFile), ReportDate(when)},
            MakePathReport(store),
            MakeToleranceReport(store),
            {}};
}

std::string ReportDate(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char time[32];
    char zone[8];
    const std::size_t length = std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%S", &local);
    // strftime gives "+0300"; ISO 8601's extended form, as the date part uses, is "+03:00".
    if (std::strftime(zone, sizeof zone, "%z", &local) != 5) return std::string(time, length);
    return std::string(time, length) + std::string(zone, 3) + ':' + std::string(zone + 3, 2);
}

const char* ProgramVersion() { return CHORD_VERSION; }
