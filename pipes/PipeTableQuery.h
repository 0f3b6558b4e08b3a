#pragma once
// The sizes of one standard between two nominal sizes, as the command line's
// `--pipe-table STANDARD:FROM-TO[:SERIES]` asks for them.
//
//   STANDARD  the standard as the tables name it; case, spaces and the marks - . _ / do not
//             count: ASME-B36.10M, asme-b36.19m, EN10220, ISO4427, ISO1452.
//   FROM-TO   two nominal sizes, both included, each written as the standard writes its sizes
//             (the same letters before the number, without spaces): NPS2-NPS12, DN50-DN300,
//             63-315. A fraction is 1/2 or 0.5, one and a half 1.5 or "1 1/2" (not 1-1/2: the
//             dash parts the range). One size alone (DN150) asks for that size.
//   SERIES    ALL (the default when left out) or one series of the standard: a schedule (40,
//             Sch40, 40S, STD, XS, XXS), an SDR (SDR11 or 11), an EN 10220 wall in mm (7.1 or
//             7,1). Case and spaces do not count; numbers compare by value (7.10 is 7.1).
//
// EN10220:DN50-DN300:ALL, ASME-B36.10M:NPS2-NPS12:40, ISO4427:63-315:SDR11.
//
// The rows come in order of nominal size and, within a size, as the tables list them (the
// thinner wall first). A query that names nothing (an unknown standard or series, a range
// with no sizes) is an error. Errors are in English, as the command line's usage errors are,
// one line each, with what would have been right.
#include "PipeTable.h"

#include <QString>

#include <vector>

struct PipeTableAnswer {
    std::vector<PipeSize> rows;  // each with its name, outer diameter, wall and material
    QString error;  // empty when the query was understood and found sizes
};

PipeTableAnswer QueryPipeTable(const std::vector<PipeSize>& sizes, const QString& query);
