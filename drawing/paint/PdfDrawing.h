#pragma once
// A sheet as a one-page vector PDF of its own size (A3 or A4, landscape). Needs a
// QGuiApplication (fonts).
#include "model/drawing/SheetItems.h"

#include <QByteArray>
#include <QString>

QByteArray WriteSheetPdf(const Sheet& sheet, const QString& title);
