// The material library without windows: the shipped file, the user's file merged over it,
// broken user files set aside untouched, and writing the user's file whole or not at all.
#include "files/OutsideText.h"
#include "materials/MaterialLibrary.h"
#include "materials/MaterialTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

const QByteArray Header = R"({"format": "chord-transducer-materials", "version": 1, "materials": )";

QByteArray UserFile(const QByteArray& materials) { return Header + materials + "}"; }

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SoundMaterial Material(const QString& name, double longitudinal, double shear)
{
    SoundMaterial m;
    m.name = name;
    m.longitudinal = longitudinal;
    m.shear = shear;
    m.pipe = true;
    m.source = QStringLiteral("измерено");
    return m;
}

QByteArray Entry(const QByteArray& coefficientKeys)
{
    return UserFile(R"([{"name": "Латунь", "longitudinal": 4430, "shear": 2120, "use": ["pipe"])" + coefficientKeys +
                    "}]");
}

class MaterialLibraryTest : public ::testing::Test {
protected:
    void Load() { library.Load(QStringLiteral(SHIPPED_MATERIALS), userPath); }

    QTemporaryDir dir;
    QString userPath = dir.filePath("user/materials.json");
    MaterialLibrary library;
};

TEST_F(MaterialLibraryTest, ShippedFileLoadsWithSourcesAndNoUserFile)
{
    Load();
    EXPECT_TRUE(library.Problems().isEmpty()) << library.Problems().toStdString();
    ASSERT_GE(library.Shipped().size(), 16u);
    for (const SoundMaterial& m : library.Shipped()) {
        EXPECT_TRUE(MaterialProblem(m).isEmpty()) << m.name.toStdString();
        EXPECT_FALSE(m.source.trimmed().isEmpty()) << m.name.toStdString();
        // Every shipped material has a density for the boundary's acoustics, with its source.
        EXPECT_GT(m.density, 0) << m.name.toStdString();
        EXPECT_FALSE(m.acousticsSource.trimmed().isEmpty()) << m.name.toStdString();
        // Its name and sources are offered for translation.
        const auto texts = ShippedMaterialTexts();
        EXPECT_FALSE(m.coefficientSource.trimmed().isEmpty()) << m.name.toStdString();
        for (const QString& text : {m.name, m.source, m.coefficientSource, m.acousticsSource})
            EXPECT_NE(std::find(texts.begin(), texts.end(), text.toStdString()), texts.end()) << text.toStdString();
    }
    EXPECT_TRUE(library.User().empty());
}

TEST_F(MaterialLibraryTest, UserEntriesReplaceShippedOnesByNameAndFollowThem)
{
    Load();
    const SoundMaterial first = library.Shipped().front();
    QDir().mkpath(dir.filePath("user"));
    Write(userPath,
          UserFile(QStringLiteral(R"([
        {"name": "Латунь", "longitudinal": 4430, "shear": 2120, "use": ["pipe"]},
        {"name": "  %1 ", "longitudinal": 5900, "shear": 3200, "use": ["pipe", "waveguide"], "source": "своё"}
    ])")
                       .arg(first.name.toUpper())
                       .toUtf8()));
    Load();

    ASSERT_TRUE(library.UserError().isEmpty()) << library.UserError().toStdString();
    const std::vector<LibraryEntry> entries = library.Entries();
    ASSERT_EQ(entries.size(), library.Shipped().size() + 1);
    EXPECT_EQ(entries.front().origin, MaterialOrigin::Changed);
    EXPECT_EQ(entries.front().material.longitudinal, 5900);
    EXPECT_TRUE(entries.front().material.waveguide);
    EXPECT_EQ(entries[1].origin, MaterialOrigin::Shipped);
    EXPECT_EQ(entries.back().origin, MaterialOrigin::User);
    EXPECT_EQ(entries.back().material.name, QStringLiteral("Латунь"));
}

// Each broken user file is set aside whole with a reason, the shipped library still loads and
// the file keeps every byte the user wrote.
TEST_F(MaterialLibraryTest, BrokenUserFilesAreReportedAndLeftUntouched)
{
    const QByteArray good = R"({"name": "Латунь", "longitudinal": 4430, "shear": 2120, "use": ["pipe"]})";
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "строке 1"},
        {"truncated", UserFile("[" + good).left(60), "ошибка в строке"},
        {"syntax error on line 3", "{\n\"format\": \"chord-transducer-materials\",\n\"version\" 1}", "строке 3"},
        {"not an object", "[1, 2]", "не файл материалов"},
        {"another format", R"({"format": "other", "version": 1, "materials": []})", "не файл материалов"},
        {"newer version", R"({"format": "chord-transducer-materials", "version": 2, "materials": []})", "более новой"},
        {"no list", R"({"format": "chord-transducer-materials", "version": 1})", "materials"},
        {"entry not an object", UserFile("[" + good + ", 5]"), "№2"},
        {"speed as text", UserFile(R"([{"name": "A", "longitudinal": "5900", "shear": 3200, "use": ["pipe"]}])"),
         "longitudinal"},
        {"no name", UserFile(R"([{"longitudinal": 5900, "shear": 3200, "use": ["pipe"]}])"), "name"},
        {"blank name", UserFile(R"([{"name": " ", "longitudinal": 5900, "shear": 3200, "use": ["pipe"]}])"),
         "название"},
        {"speed too high", UserFile(R"([{"name": "A", "longitudinal": 1e300, "shear": 3200, "use": ["pipe"]}])"),
         "вне пределов"},
        {"speed negative", UserFile(R"([{"name": "A", "longitudinal": 5900, "shear": -3200, "use": ["pipe"]}])"),
         "вне пределов"},
        {"speed not whole", UserFile(R"([{"name": "A", "longitudinal": 5900.5, "shear": 3200, "use": ["pipe"]}])"),
         "целым"},
        {"shear above longitudinal",
         UserFile(R"([{"name": "A", "longitudinal": 3200, "shear": 5900, "use": ["pipe"]}])"), "меньше продольной"},
        {"no use", UserFile(R"([{"name": "A", "longitudinal": 5900, "shear": 3200, "use": []}])"),
         "трубы или для волновода"},
        {"unknown use", UserFile(R"([{"name": "A", "longitudinal": 5900, "shear": 3200, "use": ["wedge"]}])"),
         "назначение"},
        {"coefficient as text", Entry(R"(, "longitudinal_per_kelvin": "-0.6")"), "longitudinal_per_kelvin"},
        {"coefficient too large", Entry(R"(, "shear_per_kelvin": -51)"), "вне пределов ±50"},
        {"coefficient beyond a double", Entry(R"(, "longitudinal_per_kelvin": 1e400)"), "слишком велико"},
        {"reference as null", Entry(R"(, "coefficient_reference_c": null)"), "coefficient_reference_c"},
        {"reference below absolute zero", Entry(R"(, "coefficient_reference_c": -300)"), "отнесены коэффициенты"},
        {"range of one number", Entry(R"(, "coefficient_range_c": [20])"), "coefficient_range_c"},
        {"range of text", Entry(R"(, "coefficient_range_c": ["-40", "150"])"), "coefficient_range_c"},
        {"range upside down", Entry(R"(, "coefficient_range_c": [150, -40])"), "должно быть ниже"},
        {"empty range", Entry(R"(, "coefficient_range_c": [20, 20])"), "должно быть ниже"},
        {"range beyond limits", Entry(R"(, "coefficient_range_c": [-40, 2000])"), "граница диапазона"},
        {"coefficient source as number", Entry(R"(, "coefficient_source": 5)"), "coefficient_source"},
        {"same name twice", UserFile("[" + good + ", " + QByteArray(good).replace("Латунь", "латунь ") + "]"),
         "занято"},
        {"density as text",
         UserFile(R"([{"name": "A", "longitudinal": 5900, "shear": 3200, "density": "7850", "use": ["pipe"]}])"),
         "density"},
        {"density too low",
         UserFile(R"([{"name": "A", "longitudinal": 5900, "shear": 3200, "density": 7.85, "use": ["pipe"]}])"),
         "плотность"},
        {"attenuation negative",
         UserFile(R"([{"name": "A", "longitudinal": 5900, "shear": 3200, "attenuation": -0.1, "use": ["pipe"]}])"),
         "затухание"},
    };
    QDir().mkpath(dir.filePath("user"));
    for (const auto& c : cases) {
        Write(userPath, c.bytes);
        Load();
        EXPECT_TRUE(library.UserError().contains(QString::fromUtf8(c.reason)))
            << c.what << ": " << library.UserError().toStdString();
        EXPECT_TRUE(library.Problems().contains(QDir::toNativeSeparators(userPath))) << c.what;
        EXPECT_TRUE(library.User().empty()) << c.what;
        EXPECT_EQ(library.Materials().size(), library.Shipped().size()) << c.what;
        EXPECT_GE(library.Shipped().size(), 16u) << c.what;
        EXPECT_FALSE(library.SaveUser({Material("Латунь", 4430, 2120)}).isEmpty()) << c.what;
        EXPECT_EQ(Read(userPath), c.bytes) << c.what;
    }
}

// A name or source too long to show is cut to the length outside texts may have, with a note;
// the rest of the file is taken.
TEST_F(MaterialLibraryTest, OverlongTextsAreCutWithANoteAndTheFileTaken)
{
    const QByteArray longName(5000, 'A');
    QDir().mkpath(dir.filePath("user"));
    Write(userPath,
          UserFile("[{\"name\": \"" + longName +
                   "\", \"longitudinal\": 5900, \"shear\": 3200, "
                   "\"use\": [\"pipe\"], \"source\": \"" +
                   QByteArray(3000, 'S') + "\"}]"));
    Load();
    EXPECT_TRUE(library.UserError().isEmpty()) << library.UserError().toStdString();
    ASSERT_EQ(library.User().size(), 1u);
    EXPECT_EQ(library.User()[0].name.size(), MaxOutsideTextLength);
    EXPECT_EQ(library.User()[0].source.size(), MaxOutsideTextLength);
    EXPECT_TRUE(library.UserProblem().contains(QStringLiteral("Материал №1: текст длиннее 1000 знаков обрезан")))
        << library.UserProblem().toStdString();
}

TEST_F(MaterialLibraryTest, UnreadableUserFileIsReported)
{
    QDir().mkpath(userPath);  // a folder where the file should be
    Load();
    EXPECT_FALSE(library.UserError().isEmpty());
    EXPECT_FALSE(library.Shipped().empty());
}

TEST_F(MaterialLibraryTest, MissingShippedFileLeavesUserMaterials)
{
    QDir().mkpath(dir.filePath("user"));
    Write(userPath, UserFile(R"([{"name": "Латунь", "longitudinal": 4430, "shear": 2120, "use": ["pipe"]}])"));
    library.Load(dir.filePath("nowhere.json"), userPath);
    EXPECT_TRUE(library.Problems().contains(QStringLiteral("не найден")));
    ASSERT_EQ(library.Materials().size(), 1u);
    EXPECT_EQ(library.Entries().front().origin, MaterialOrigin::User);
}

TEST_F(MaterialLibraryTest, SavingWritesTheWholeListOrNothing)
{
    Load();
    SoundMaterial bronze = Material("Бронза", 3530, 2240);
    bronze.density = 8800;
    bronze.attenuation = 0.02;
    bronze.acousticsSource = QStringLiteral("паспорт");
    ASSERT_TRUE(library.SaveUser({Material("Латунь", 4430, 2120), bronze}).isEmpty());
    const QByteArray saved = Read(userPath);
    MaterialLibrary again;
    again.Load(QStringLiteral(SHIPPED_MATERIALS), userPath);
    ASSERT_EQ(again.User().size(), 2u);
    EXPECT_EQ(again.User()[1].name, QStringLiteral("Бронза"));
    EXPECT_EQ(again.User()[1].shear, 2240);
    // The acoustic figures come back; a material without them stays without.
    EXPECT_EQ(again.User()[1].density, 8800);
    EXPECT_EQ(again.User()[1].attenuation, 0.02);
    EXPECT_EQ(again.User()[1].acousticsSource, QStringLiteral("паспорт"));
    EXPECT_EQ(again.User()[0].density, 0);

    const std::vector<SoundMaterial> refused[] = {
        {Material("Латунь", 4430, 2120), Material("ЛАТУНЬ", 4400, 2100)},
        {Material("Латунь", 4430, 2120), Material("Бронза", 9000, 2240)},
        {Material("", 4430, 2120)},
    };
    for (const auto& list : refused) {
        EXPECT_FALSE(library.SaveUser(list).isEmpty());
        EXPECT_EQ(Read(userPath), saved);
        EXPECT_EQ(library.User().size(), 2u);
    }
}

// The coefficient keys came after the first files: without them (or null) a speed has no
// coefficient and the reference temperature is 20 °C.
TEST_F(MaterialLibraryTest, TemperatureCoefficientsAreReadWhenGiven)
{
    const struct {
        const char* what;
        QByteArray keys;
        std::optional<double> longitudinal, shear;
        double reference;
        std::optional<double> from, to;
        const char* source;
    } cases[] = {
        {"no keys", "", {}, {}, 20, {}, {}, ""},
        {"nulls",
         R"(, "longitudinal_per_kelvin": null, "shear_per_kelvin": null, "coefficient_range_c": null)",
         {},
         {},
         20,
         {},
         {},
         ""},
        {"all given",
         R"(, "longitudinal_per_kelvin": -0.55, "shear_per_kelvin": -0.3, "coefficient_reference_c": 25,)"
         R"( "coefficient_range_c": [-40, 150], "coefficient_source": "измерено на образце")",
         -0.55, -0.3, 25, -40, 150, "измерено на образце"},
        {"shear unknown, at the limit",
         R"(, "longitudinal_per_kelvin": -50, "shear_per_kelvin": null, "coefficient_reference_c": -273)",
         -50,
         {},
         -273,
         {},
         {},
         ""},
    };
    QDir().mkpath(dir.filePath("user"));
    for (const auto& c : cases) {
        Write(userPath, Entry(c.keys));
        Load();
        ASSERT_TRUE(library.UserError().isEmpty()) << c.what << ": " << library.UserError().toStdString();
        ASSERT_EQ(library.User().size(), 1u) << c.what;
        const SoundMaterial& m = library.User().front();
        EXPECT_EQ(m.longitudinalPerKelvin, c.longitudinal) << c.what;
        EXPECT_EQ(m.shearPerKelvin, c.shear) << c.what;
        EXPECT_EQ(m.coefficientReference, c.reference) << c.what;
        EXPECT_EQ(m.coefficientMin, c.from) << c.what;
        EXPECT_EQ(m.coefficientMax, c.to) << c.what;
        EXPECT_EQ(m.coefficientSource, QString::fromUtf8(c.source)) << c.what;
    }
}

// What the library writes it reads back the same, a missing coefficient as null; and what is
// wrong with a coefficient keeps the whole list from being written.
TEST_F(MaterialLibraryTest, TemperatureCoefficientsSurviveSavingAndBadOnesAreRefused)
{
    Load();
    SoundMaterial known = Material("Латунь", 4430, 2120);
    known.longitudinalPerKelvin = -0.55;
    known.coefficientReference = 25;
    known.coefficientMin = -40;
    known.coefficientMax = 150;
    known.coefficientSource = QStringLiteral("измерено; поперечная неизвестна");
    const SoundMaterial unknown = Material("Бронза", 3530, 2240);
    ASSERT_TRUE(library.SaveUser({known, unknown}).isEmpty());
    const QByteArray saved = Read(userPath);
    EXPECT_TRUE(saved.contains(R"("shear_per_kelvin": null)")) << saved.toStdString();

    MaterialLibrary again;
    again.Load(QStringLiteral(SHIPPED_MATERIALS), userPath);
    ASSERT_EQ(again.User().size(), 2u) << again.UserError().toStdString();
    for (size_t i = 0; i < 2; ++i) {
        const SoundMaterial& wrote = i == 0 ? known : unknown;
        const SoundMaterial& read = again.User()[i];
        EXPECT_EQ(read.longitudinalPerKelvin, wrote.longitudinalPerKelvin) << i;
        EXPECT_EQ(read.shearPerKelvin, wrote.shearPerKelvin) << i;
        EXPECT_EQ(read.coefficientReference, wrote.coefficientReference) << i;
        EXPECT_EQ(read.coefficientMin, wrote.coefficientMin) << i;
        EXPECT_EQ(read.coefficientMax, wrote.coefficientMax) << i;
        EXPECT_EQ(read.coefficientSource, wrote.coefficientSource) << i;
    }

    const struct {
        const char* what;
        void (*spoil)(SoundMaterial&);
        const char* reason;
    } refused[] = {
        {"coefficient too large", [](SoundMaterial& m) { m.shearPerKelvin = 50.5; }, "±50"},
        {"range without its end", [](SoundMaterial& m) { m.coefficientMax.reset(); }, "второй границы"},
        {"range upside down", [](SoundMaterial& m) { m.coefficientMin = 200; }, "должно быть ниже"},
        {"reference too hot", [](SoundMaterial& m) { m.coefficientReference = 1001; }, "отнесены коэффициенты"},
    };
    for (const auto& r : refused) {
        SoundMaterial spoilt = known;
        r.spoil(spoilt);
        const QString why = library.SaveUser({spoilt, unknown});
        EXPECT_TRUE(why.contains(QString::fromUtf8(r.reason))) << r.what << ": " << why.toStdString();
        EXPECT_EQ(Read(userPath), saved) << r.what;
    }
}

}  // namespace
