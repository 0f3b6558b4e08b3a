#include "DrawingWindow.h"

#include "drawing/DxfDrawing.h"
#include "drawing/SvgDrawing.h"
#include "drawing/paint/PdfDrawing.h"
#include "drawing/paint/SheetPainter.h"

#include "model/Params.h"
#include "model/drawing/DrawingSheet.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The sheet at the window's zoom, white on the scroll area's grey.
class DrawingWindow::SheetCanvas : public QWidget {
public:
    explicit SheetCanvas(const DrawingWindow& owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        PaintSheet(painter, owner_.sheet_, owner_.zoom_);
    }

private:
    const DrawingWindow& owner_;
};

DrawingWindow::DrawingWindow(QWidget* parent) : QWidget(parent, Qt::Window), store_(std::make_unique<Parameters>())
{
    setObjectName("DrawingForm");
    setWindowTitle(tr("Чертёж"));
    ChooseFile = SaveFileDialog(this);
    Messages = std::make_shared<MessageBoxes>(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Формат листа:")));
    pageBox_ = new QComboBox;
    pageBox_->setObjectName("PageBox");
    pageBox_->addItems({"A3", "A4"});
    connect(pageBox_, &QComboBox::activated, this,
            [this](int index) { SetPage(index == 0 ? PageSize::A3 : PageSize::A4); });
    bar->addWidget(pageBox_);
    const auto button = [&](const QString& text, const char* name, auto&& slot) {
        auto* b = new QPushButton(text);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button(tr("Крупнее"), "ZoomInButton", [this] { ZoomIn(); })->setShortcut(QKeySequence::ZoomIn);
    button(tr("Мельче"), "ZoomOutButton", [this] { ZoomOut(); })->setShortcut(QKeySequence::ZoomOut);
    button(tr("Весь лист"), "FitButton", [this] { FitToWindow(); });
    zoomLabel_ = new QLabel;
    bar->addWidget(zoomLabel_);
    bar->addStretch();
    button(tr("Сохранить PDF..."), "SavePdfButton", [this] { Save("pdf"); });
    button(tr("Сохранить SVG..."), "SaveSvgButton", [this] { Save("svg"); });
    button(tr("Сохранить DXF..."), "SaveDxfButton", [this] { Save("dxf"); });

    canvas_ = new SheetCanvas(*this);
    scroll_ = new QScrollArea;
    scroll_->setWidget(canvas_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_);
    resize(1000, 760);
}

void DrawingWindow::ShowDesign(const Parameters& store, const ProjectDocument& document, const QString& projectFile)
{
    *store_ = store;
    document_ = document;
    projectFile_ = projectFile;
    Lay();
}

void DrawingWindow::SetPage(PageSize page)
{
    page_ = page;
    pageBox_->setCurrentIndex(page == PageSize::A3 ? 0 : 1);
    Lay();
}

void DrawingWindow::SetZoom(double pixelsPerMillimetre)
{
    zoom_ = std::clamp(pixelsPerMillimetre, 0.5, 20.0);
    canvas_->resize(static_cast<int>(std::ceil(sheet_.width * zoom_)),
                    static_cast<int>(std::ceil(sheet_.height * zoom_)));
    zoomLabel_->setText(QStringLiteral("%1 %").arg(QLocale().toString(std::lround(zoom_ / (96 / 25.4) * 100))));
    canvas_->update();
}

void DrawingWindow::FitToWindow()
{
    const QSize room = scroll_->viewport()->size() - QSize(4, 4);
    SetZoom(std::min(room.width() / sheet_.width, room.height() / sheet_.height));
}

void DrawingWindow::Lay()
{
    sheet_ = MakeDrawingSheet(*store_, document_, {page_, QLocale().decimalPoint().toStdString()});
    SetZoom(zoom_);
}

QByteArray DrawingWindow::Bytes(const QString& format) const
{
    if (format == QLatin1String("pdf")) return WriteSheetPdf(sheet_, QString::fromStdString(document_.title));
    if (format == QLatin1String("svg")) return QByteArray::fromStdString(WriteSheetSvg(sheet_, document_.title));
    return QByteArray::fromStdString(WriteSheetDxf(sheet_));
}

bool DrawingWindow::Save(const QString& format)
{
    // Until one was saved, the project's own name beside it, else "Чертёж".
    QString base = fileName_;
    if (base.isEmpty()) {
        const QFileInfo project(projectFile_);
        base = projectFile_.isEmpty() ? tr("Чертёж") : project.dir().filePath(project.completeBaseName());
    }
    QString fileName = base + "." + format;
    QString filter = format.toUpper() + QStringLiteral(" (*.") + format + ")";
    if (!ChooseFile(fileName, filter, filter)) return false;
    if (QFileInfo(fileName).suffix().compare(format, Qt::CaseInsensitive) != 0) fileName += "." + format;
    const QFileInfo chosen(fileName);
    fileName_ = chosen.dir().filePath(chosen.completeBaseName());
    return SaveFileBytes(fileName, Bytes(format), *Messages);
}
