#pragma once
// "Чертёж...": the design's workshop drawing as it will be printed, on a sheet of A3 or A4, to
// zoom into, and to save as PDF, SVG or DXF through the program's safe writer. It shows the
// store and the document it was last given; the main window gives them again on every edit
// while it is open.
#include "PlotExport.h"

#include "model/ProjectDocument.h"
#include "model/drawing/SheetItems.h"

#include <QString>
#include <QWidget>

#include <memory>

struct Parameters;
class QComboBox;
class QLabel;
class QScrollArea;

class DrawingWindow : public QWidget {
    Q_OBJECT
public:
    explicit DrawingWindow(QWidget* parent = nullptr);

    // Lays the sheet out again for this design; `projectFile` proposes the saved files' names.
    void ShowDesign(const Parameters& store, const ProjectDocument& document, const QString& projectFile);
    const Sheet& CurrentSheet() const { return sheet_; }

    void SetPage(PageSize page);
    // Screen pixels per millimetre of the sheet, 0.5 to 20.
    double Zoom() const { return zoom_; }
    void SetZoom(double pixelsPerMillimetre);
    void ZoomIn() { SetZoom(zoom_ * 1.25); }
    void ZoomOut() { SetZoom(zoom_ / 1.25); }
    // The whole sheet in the window.
    void FitToWindow();

    // Asks for a file of the format ("pdf", "svg", "dxf") and writes the sheet to it; false
    // when the user cancels or it cannot be written (the user is told why).
    bool Save(const QString& format);

    FileChooser ChooseFile;
    std::shared_ptr<UserMessages> Messages;

private:
    void Lay();
    QByteArray Bytes(const QString& format) const;

    class SheetCanvas;
    SheetCanvas* canvas_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QComboBox* pageBox_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    Sheet sheet_;
    PageSize page_ = PageSize::A3;
    double zoom_ = 2;
    ProjectDocument document_;
    std::unique_ptr<Parameters> store_;
    QString projectFile_;
    QString fileName_;  // the last one chosen, without its extension
};
