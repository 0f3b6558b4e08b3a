#pragma once
// Saving the picture of the 3D view to an image file.
//
// The drawing panel's context menu calls SaveToFileMenuClick: the user picks a file, a type
// and the picture's size; that only marks a save as pending (the file, its format, the size). The next frame, right after Present, calls
// PerformPendingSave, which has a picture of that size rendered and writes it in the chosen
// format, then confirms or reports why the file could not be written.
//
// The file dialog and the messages are injected, so the flow runs without modal loops in tests;
// QtPictureExportDialogs gives the real file dialog.
#include "editors/UserMessages.h"
#include "engine/PictureFile.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The save dialog's filter index (1 for the first entry, 0 when none is selected) to the
// format and extension of the save; nothing for any other index.
std::optional<PictureFileType> PictureFileTypeForFilter(int filterIndex);

// The filter index of the format whose extension fileName has; 0 when it has none of them.
int FilterIndexForName(const QString& fileName);

// fileName with the extension of its last path component replaced by extension (which
// includes the dot), or with extension added when it has none.
QString ReplaceExtension(const QString& fileName, const QString& extension);

// The question before an existing file is replaced.
QString ReplaceFileQuestion(const QString& fileName);

// What the save dialog shows, and the state it keeps from one run to the next.
struct SaveDialogRequest {
    QString title;
    QString fileName;  // proposed name: the last chosen one, "NoName" at first
    QStringList filters;  // Qt name filters, in the order of the filter index
    int filterIndex = 1;  // selected entry, 1 for the first
    QSize pictureSize;  // proposed size of the picture, in the panel's proportions; empty: no picture
    int maxPictureSide = 0;
};
struct SaveDialogAnswer {
    QString fileName;
    int filterIndex = 1;
    QSize pictureSize = {};  // empty: the proposed size
};

struct PictureExportDialogs {
    // Runs the save dialog; false when the user cancels.
    std::function<bool(const SaveDialogRequest& request, SaveDialogAnswer& answer)> chooseFile;
};

class PictureExporter {
public:
    // The confirmation and the errors come after a frame: messages should post them.
    PictureExporter(PictureExportDialogs dialogs, std::shared_ptr<UserMessages> messages)
        : dialogs_(std::move(dialogs)), messages_(std::move(messages))
    {}

    // Context-menu entry "Сохранить в файл". Runs the save dialog, proposing defaultSize (or
    // the last chosen height in the panel's proportions) up to maxSide; when a file is chosen,
    // marks a save of that file (its extension made that of the chosen type) in the chosen
    // format as pending, and keeps the chosen size for the save. An existing file is replaced only
    // when the user agrees; declining acts as a cancel.
    void SaveToFileMenuClick(QSize defaultSize, int maxSide);

    // A save of a picture of size to fileName in format (a PictureFormat's value) is due at
    // the next frame.
    void SetPending(const QString& fileName, int format, QSize size);
    void SetDialogs(PictureExportDialogs dialogs) { dialogs_ = std::move(dialogs); }
    void SetMessages(std::shared_ptr<UserMessages> messages) { messages_ = std::move(messages); }
    bool SavePending() const { return pending_; }
    int PendingFormat() const { return pendingFormat_; }
    const QString& PendingFileName() const { return pendingFileName_; }

    // Renders a picture of the given size; false when it cannot.
    using PictureSource = std::function<bool(QSize size, QImage& picture)>;
    // After Present: when a save is pending, clears it (a save is attempted once), writes the
    // picture of the chosen size to the pending file in its format and tells FileSavedText,
    // or an error naming the file and the reason.
    void PerformPendingSave(const PictureSource& takePicture);
    QSize PendingSize() const { return pendingSize_; }

    // Dialog state kept between runs.
    const QString& DialogFileName() const { return dialogFileName_; }
    int FilterIndex() const { return filterIndex_; }

private:
    PictureExportDialogs dialogs_;
    std::shared_ptr<UserMessages> messages_;
    QString dialogFileName_ = QStringLiteral("NoName");
    int filterIndex_ = 1;
    int chosenHeight_ = 0;  // 0: the default height
    bool pending_ = false;
    QString pendingFileName_ = QStringLiteral("NoName.bmp");
    int pendingFormat_ = 0;
    QSize pendingSize_;
};

// The real file dialog, with the picture's size below the file.
PictureExportDialogs QtPictureExportDialogs(QWidget* parent);
