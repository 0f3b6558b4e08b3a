#pragma once
// A design record as a printable PDF: A4 pages with a title, the inputs, where the record comes
// from, the path's state with every reason it fails, the computed figures and a picture of the
// scene, each page with the document's strip (number, revision, title, page n/N) at its foot,
// and the workshop drawing on A3 as the last sheet. Laid out as a Qt text document, so the PDF's
// text is text (found, selected and copied as such). Needs a QGuiApplication (fonts).
#include "report/DesignRecord.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The PDF's bytes; numbers with `decimalPoint`. A null picture leaves the picture out.
QByteArray WriteReportPdf(const DesignRecord& record, const QImage& picture, const QString& decimalPoint = ".");
