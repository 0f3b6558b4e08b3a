#include "PictureExport.h"

#include "PictureSizeBox.h"

#include "engine/ScenePicture.h"
#include "files/SafeWrite.h"
#include "project/AppSettings.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <vector>

std::optional<PictureFileType> PictureFileTypeForFilter(int filterIndex)
{
    // No filter selected saves as the first.
    const std::vector<PictureFileType>& types = PictureFileTypes();
    const int index = std::max(filterIndex, 1) - 1;
    if (filterIndex < 0 || index >= static_cast<int>(types.size())) return std::nullopt;
    return types[index];
}

int FilterIndexForName(const QString& fileName)
{
    const QString suffix = QStringLiteral(".") + QFileInfo(fileName).suffix().toLower();
    for (int index = 1;; ++index) {
        const auto type = PictureFileTypeForFilter(index);
        if (!type) return 0;
        if (type->extension == suffix) return index;
    }
}

QString ReplaceExtension(const QString& fileName, const QString& extension)
{
    const int nameStart = fileName.lastIndexOf(u'/') + 1;
    const int dot = fileName.lastIndexOf(u'.');
    const QString stem = dot >= nameStart ? fileName.left(dot) : fileName;
    return stem + extension;
}

QString ReplaceFileQuestion(const QString& fileName)
{
    return QCoreApplication::translate("PictureExport", "Файл «%1» уже существует. Заменить его?").arg(fileName);
}

void PictureExporter::SaveToFileMenuClick(QSize defaultSize, int maxSide)
{
    SaveDialogRequest request;
    request.title = QCoreApplication::translate("PictureExport", "Сохранить картинку в файл");
    request.fileName = dialogFileName_;
    request.filters =
        QStringList{QStringLiteral("*.bmp (*.bmp)"), QStringLiteral("*.jpg (*.jpg)"), QStringLiteral("*.png (*.png)"),
                    QStringLiteral("*.dib (*.dib)"), QStringLiteral("*.tga (*.tga)")};
    request.filterIndex = filterIndex_;
    request.maxPictureSide = maxSide;
    request.pictureSize = chosenHeight_ > 0 && defaultSize.height() > 0
        ? DefaultPictureSize(defaultSize, chosenHeight_, maxSide)
        : defaultSize;

    SaveDialogAnswer answer;
    if (dialogs_.chooseFile && dialogs_.chooseFile(request, answer)) {
        // A typed extension of a known format chooses the format; any other gets the filter's.
        if (const int typed = FilterIndexForName(answer.fileName); typed > 0) answer.filterIndex = typed;
        const auto type = PictureFileTypeForFilter(answer.filterIndex);
        const QString finalName = type ? ReplaceExtension(answer.fileName, type->extension) : answer.fileName;
        // Replacing a file needs the user's word; "no" leaves everything as a cancel does.
        const bool declined =
            type && QFileInfo::exists(finalName) && !messages_->Confirm(ReplaceFileQuestion(finalName));
        if (!declined) {
            dialogFileName_ = answer.fileName;
            filterIndex_ = answer.filterIndex;
            pendingFileName_ = finalName;
            const QSize chosen = answer.pictureSize.isEmpty() ? request.pictureSize : answer.pictureSize;
            if (type) {
                if (chosen != request.pictureSize) chosenHeight_ = chosen.height();
                SetPending(finalName, static_cast<int>(type->format), chosen);
            }
        }
    }
}

void PictureExporter::SetPending(const QString& fileName, int format, QSize size)
{
    pending_ = true;
    pendingFileName_ = fileName;
    pendingFormat_ = format;
    pendingSize_ = size;
}

void PictureExporter::PerformPendingSave(const PictureSource& takePicture)
{
    if (!pending_) return;
    pending_ = false;

    const QString fileName = pendingFileName_;
    QImage picture;
    QString error;
    if (!takePicture || !takePicture(pendingSize_, picture)) {
        messages_->Error(CannotWriteFile(fileName, QCoreApplication::translate("PictureExport", "нет изображения")));
    } else if (!WritePicture(picture, fileName, pendingFormat_, error)) {
        messages_->Error(CannotWriteFile(fileName, error));
    } else {
        messages_->Information(FileSavedText(fileName));
    }
}

namespace {

// The name as the user typed it. Qt's own dialog reads text with double quotes in its name box
// as a list of quoted names (say "hi" now gives hi); a save has one name, the one typed.
QString ChosenFileName(const QFileDialog& dialog)
{
    const auto* edit = dialog.findChild<const QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit && edit->text().contains(u'"')) return dialog.directory().absoluteFilePath(edit->text());
    return dialog.selectedFiles().constFirst();
}

}  // namespace

PictureExportDialogs QtPictureExportDialogs(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    PictureExportDialogs dialogs;

    dialogs.chooseFile = [owner](const SaveDialogRequest& request, SaveDialogAnswer& answer) {
        QFileDialog dialog(owner, request.title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Asked by the exporter under the final name, after the extension is set.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(request.filters);
        // A picture's size is chosen in the same dialog, below the file; other files have none.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        PictureSizeBox* sizeBox = nullptr;
        if (!request.pictureSize.isEmpty()) {
            sizeBox = new PictureSizeBox(request.pictureSize, request.maxPictureSide, &dialog);
            if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
                grid->addWidget(sizeBox, grid->rowCount(), 0, 1, grid->columnCount());
        }
        if (request.filterIndex >= 1 && request.filterIndex <= request.filters.size())
            dialog.selectNameFilter(request.filters[request.filterIndex - 1]);
        const QString folderKey = QStringLiteral("picture");
        if (QFileInfo(request.fileName).isRelative() && !AppSettings::LastFolder(folderKey).isEmpty())
            dialog.setDirectory(AppSettings::LastFolder(folderKey));
        dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        answer.fileName = ChosenFileName(dialog);
        AppSettings::RememberFolderOf(folderKey, answer.fileName);
        answer.filterIndex = static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())) + 1;
        answer.pictureSize = sizeBox ? sizeBox->Size() : QSize();
        return true;
    };
    return dialogs;
}
