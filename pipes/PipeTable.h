#pragma once
// The tables of pipe sizes: outer diameter and wall of each standard size, read from the file
// shipped beside the program (data/pipes.json) and from the user's own file in the platform's
// data folder, which is merged over it by name. Reading and checking need Qt Core only.
//
// A size's name is its key: the project file keeps the chosen size by it. Names are plain ASCII,
// the same in every language, and built as "<standard> <size> <series>":
//   "ASME B36.10M NPS 6 Sch 40", "ASME B36.10M NPS 1 1/2 XS", "ASME B36.19M NPS 4 Sch 10S",
//   "EN 10220 DN150 168.3x7.1", "ISO 4427 PE 110 SDR 11", "ISO 1452 PVC-U 63 SDR 21";
// numbers with a point, the wall of an EN 10220 size after an "x". A user's file may name its
// sizes as it likes; the shipped names never change once released.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// The outer diameters and walls, in mm, the tables accept: the project editor's limits.
constexpr double MaxPipeOuterDiameter = 2000;

// What a size is made of, for the material the user may want to choose with it.
enum class PipeMaterial { Steel, Stainless, PE, PvcU, Other };

struct PipeSize {
    QString name;  // the key, see above
    QString standard;  // "ASME B36.10M", "EN 10220", "ISO 4427", or a user's own
    QString size;  // the nominal size as the standard writes it: "NPS 1 1/2", "DN150", "110"
    QString series;  // the schedule, wall or SDR within the size: "Sch 40", "XS", "7.1", "SDR 11"
    double outer = 0;  // mm
    double wall = 0;  // mm
    PipeMaterial material = PipeMaterial::Other;
};

// "steel", "stainless", "PE", "PVC-U", "other": the file's words, also the command line's.
QString PipeMaterialKey(PipeMaterial material);

// A size's nominal value, for ranges: the number its size starts with after any letters
// ("NPS 1 1/2" → 1.5, "DN150" → 150, "110" → 110), and the letters ("NPS", "DN", "").
// False when the size does not hold such a number.
bool NominalOf(const QString& size, QString& prefix, double& value);

// Why one size cannot be used, in Russian; empty when it can.
QString PipeSizeProblem(const PipeSize& size);

// Where a standard's figures come from, as the file names it.
struct PipeStandard {
    QString standard;
    QString title;
    QString source;
};

struct PipeFile {
    std::vector<PipeStandard> standards;
    std::vector<PipeSize> sizes;
    bool missing = false;  // no file at all, which is not an error
    QString error;  // why the file was set aside; empty when it was read
};

// A whole file is taken or set aside: one bad entry sets aside the file. Linear in its size.
PipeFile ParsePipeFile(const QByteArray& json);
PipeFile ReadPipeFile(const QString& path);

class PipeLibrary {
public:
    // The shipped file beside the program and the user's file in the data folder, beside the
    // user's materials.
    static QString ShippedFilePath();
    static QString UserFilePath();

    // Reads both files; a broken or missing file leaves its part empty and never fails.
    void Load(const QString& shippedPath, const QString& userPath);

    // The shipped sizes in their order, each replaced by the user's size of the same name
    // (case does not matter), then the user's own sizes.
    const std::vector<PipeSize>& Sizes() const { return sizes_; }
    // The size named so; null for a name the tables do not have.
    const PipeSize* Find(const QString& name) const;
    // The standards in the order their first size comes, and where each one's figures come from
    // (empty for a standard no file describes).
    QStringList Standards() const;
    QString SourceOf(const QString& standard) const;

    const QString& UserPath() const { return userPath_; }
    // What went wrong on loading, naming the files, for telling the user once; empty when both
    // files were read.
    QString Problems() const;
    // The user's file's part of it: what the command line tells as a note.
    QString UserProblem() const;

private:
    std::vector<PipeSize> sizes_;
    std::vector<PipeStandard> standards_;
    QHash<QString, size_t> index_;  // sizes_ by the case-folded name
    QString shippedPath_, userPath_;
    QString shippedError_, userError_;
};
