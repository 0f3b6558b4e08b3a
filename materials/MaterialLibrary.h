#pragma once
// The library of pipe and waveguide materials: the sound speeds of each material, read from the
// file shipped beside the program and from the user's own file in the platform's data folder,
// which is merged over it. Reading, checking and writing need Qt Core only.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Sound speeds the project editor accepts, in m/s, whole numbers.
constexpr double MinMaterialSpeed = 500;
constexpr double MaxMaterialSpeed = 8000;
// A speed's temperature coefficient beyond this is a typing error: polymers, which change the
// most, stay within a few m/s per K.
constexpr double MaxSpeedPerKelvin = 50;
// The temperatures a coefficient may refer to or hold between, in °C.
constexpr double MinCoefficientTemperature = -273;
constexpr double MaxCoefficientTemperature = 1000;
// Densities in kg/m³ and attenuations in dB/mm at 1 MHz the library accepts.
constexpr double MinMaterialDensity = 100;
constexpr double MaxMaterialDensity = 25000;
constexpr double MaxMaterialAttenuation = 10;

struct SoundMaterial {
    QString name;
    double longitudinal = 0;  // m/s
    double shear = 0;  // m/s
    double density = 0;  // kg/m³; 0 where the file gives none
    double attenuation = 0;  // dB/mm at 1 MHz; 0 where no figure is known
    QString acousticsSource;  // where the density and attenuation come from
    bool pipe = false;  // offered for the pipe
    bool waveguide = false;  // offered for the waveguide
    QString source;  // where the figures come from
    std::optional<double> longitudinalPerKelvin, shearPerKelvin;  // m/s per K, none when not known
    double coefficientReference = 20;  // °C
    std::optional<double> coefficientMin, coefficientMax;  // °C, the range they hold over
    QString coefficientSource;  // where the coefficients come from, or why one is missing
};

enum class MaterialOrigin { Shipped, Changed, User };

struct LibraryEntry {
    SoundMaterial material;
    MaterialOrigin origin = MaterialOrigin::Shipped;
};

// Names are compared without surrounding blanks and without regard to case.
bool SameMaterialName(const QString& a, const QString& b);
// The key two names are the same by.
QString MaterialNameKey(const QString& name);

// Why one material cannot be used, in Russian; empty when it can.
QString MaterialProblem(const SoundMaterial& material);
// The same for a whole list, which also needs unique names; the text names the entry.
QString MaterialListProblem(const std::vector<SoundMaterial>& materials);

struct MaterialFile {
    std::vector<SoundMaterial> materials;
    bool missing = false;  // no file at all, which is not an error
    QString error;  // why the file was set aside; empty when it was read
    QStringList notes;  // what reading had to change in a file it took: texts cut to their length
};

// A whole file is taken or set aside: one bad entry sets aside the file. A name or source longer
// than outside texts may be (files/OutsideText.h) is cut, with a note, not a reason to set it aside.
MaterialFile ParseMaterialFile(const QByteArray& json);
MaterialFile ReadMaterialFile(const QString& path);
QByteArray MaterialFileJson(const std::vector<SoundMaterial>& materials);

class MaterialLibrary {
public:
    // The shipped file beside the program and the user's file in the data folder.
    static QString ShippedFilePath();
    static QString UserFilePath();

    // Reads both files; a broken or missing file leaves its part empty and never fails.
    void Load(const QString& shippedPath, const QString& userPath);

    const std::vector<SoundMaterial>& Shipped() const { return shipped_; }
    const std::vector<SoundMaterial>& User() const { return user_; }
    const QString& ShippedPath() const { return shippedPath_; }
    const QString& UserPath() const { return userPath_; }
    const QString& ShippedError() const { return shippedError_; }
    const QString& UserError() const { return userError_; }
    // What went wrong on loading, naming the files, for telling the user once; empty when
    // both files were read.
    QString Problems() const;
    // The user's file's part of it: what the command line tells as a note.
    QString UserProblem() const;

    // Shipped materials in their order, each replaced by the user's entry of the same name,
    // then the user's own materials.
    std::vector<LibraryEntry> Entries() const;
    std::vector<SoundMaterial> Materials() const;

    // Writes `user` as the user's file, whole or not at all; on success the library holds it.
    // Refuses a list with a bad entry and a user file that could not be read (it stays as the
    // user left it). Returns why it refused or failed; empty on success.
    QString SaveUser(const std::vector<SoundMaterial>& user);

private:
    std::vector<SoundMaterial> shipped_;
    std::vector<SoundMaterial> user_;
    QString shippedPath_;
    QString userPath_;
    QString shippedError_;
    QString userError_;
    QStringList userNotes_;
};
