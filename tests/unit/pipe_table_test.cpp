// The pipe tables without windows: the shipped figures against the standards as a second
// source prints them, the user's file merged over the shipped one and set aside when broken,
// and the query of --pipe-table.
#include "pipes/PipeTable.h"
#include "pipes/PipeTableQuery.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

const QByteArray Header = R"({"format": "chord-transducer-pipes", "version": 1, "sizes": )";

QByteArray UserFile(const QByteArray& sizes) { return Header + sizes + "}"; }

// One entry of a user's file; the fields but the name as given, or those of a 57 × 3.5 mm tube.
QByteArray Size(const QByteArray& name,
                const QByteArray& fields = R"("standard": "ГОСТ 8732", "size": "57", "series": "3.5", "outer": 57, )"
                                           R"("wall": 3.5, "material": "steel")")
{
    return R"({"name": ")" + name + R"(", )" + fields + "}";
}

QByteArray Tube(const QByteArray& changed)
{
    return R"("standard": "ГОСТ 8732", "size": "57", "series": "3.5", "material": "steel", )" + changed;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class PipeTableTest : public ::testing::Test {
protected:
    void Load() { library.Load(QStringLiteral(SHIPPED_PIPES), userPath); }

    QTemporaryDir dir;
    QString userPath = dir.filePath("pipes.json");
    PipeLibrary library;
};

// Rows typed from a second source, not from the one the table was made from: supplier and
// handbook tables of the same standards.
TEST_F(PipeTableTest, ShippedSizesAgreeWithASecondSource)
{
    Load();
    ASSERT_TRUE(library.Problems().isEmpty()) << library.Problems().toStdString();
    const struct {
        const char* name;
        double outer, wall;
        PipeMaterial material;
    } rows[] = {
        // ASME B36.10M Sch 40 (a supplier's schedule 40 table) and NPS 1/2–3/4 heavy walls.
        {"ASME B36.10M NPS 1/2 Sch 40", 21.3, 2.77, PipeMaterial::Steel},
        {"ASME B36.10M NPS 2 Sch 40", 60.3, 3.91, PipeMaterial::Steel},
        {"ASME B36.10M NPS 6 Sch 40", 168.3, 7.11, PipeMaterial::Steel},
        {"ASME B36.10M NPS 12 Sch 40", 323.8, 10.31, PipeMaterial::Steel},
        {"ASME B36.10M NPS 24 Sch 40", 610, 17.48, PipeMaterial::Steel},
        {"ASME B36.10M NPS 1/2 Sch 160", 21.3, 4.78, PipeMaterial::Steel},
        {"ASME B36.10M NPS 1/2 XXS", 21.3, 7.47, PipeMaterial::Steel},
        {"ASME B36.10M NPS 3/4 Sch 160", 26.7, 5.56, PipeMaterial::Steel},
        // ASME B36.19M Sch 5S (a supplier's stainless table).
        {"ASME B36.19M NPS 1/2 Sch 5S", 21.3, 1.65, PipeMaterial::Stainless},
        {"ASME B36.19M NPS 10 Sch 5S", 273.1, 3.4, PipeMaterial::Stainless},
        {"ASME B36.19M NPS 24 Sch 5S", 610, 5.54, PipeMaterial::Stainless},
        // EN 10220 as tube catalogues sell it.
        {"EN 10220 DN32 42.4x2", 42.4, 2.0, PipeMaterial::Steel},
        {"EN 10220 DN80 88.9x3.2", 88.9, 3.2, PipeMaterial::Steel},
        {"EN 10220 DN150 168.3x7.1", 168.3, 7.1, PipeMaterial::Steel},
        {"EN 10220 DN450 457x6.3", 457, 6.3, PipeMaterial::Steel},
        // ISO 4427 PE: a PE100 catalogue and the national adoption MS 1058-2.
        {"ISO 4427 PE 20 SDR 11", 20, 2.0, PipeMaterial::PE},
        {"ISO 4427 PE 32 SDR 17", 32, 2.0, PipeMaterial::PE},
        {"ISO 4427 PE 63 SDR 7.4", 63, 8.6, PipeMaterial::PE},
        {"ISO 4427 PE 110 SDR 11", 110, 10.0, PipeMaterial::PE},
        {"ISO 4427 PE 250 SDR 17", 250, 14.8, PipeMaterial::PE},
        {"ISO 4427 PE 355 SDR 6", 355, 59.0, PipeMaterial::PE},
        {"ISO 4427 PE 560 SDR 11", 560, 50.8, PipeMaterial::PE},
        {"ISO 4427 PE 630 SDR 21", 630, 30.0, PipeMaterial::PE},
        // ISO 1452 PVC-U, pipe series S 20 as an EN 1401 catalogue has it.
        {"ISO 1452 PVC-U 160 SDR 41", 160, 4.0, PipeMaterial::PvcU},
        {"ISO 1452 PVC-U 315 SDR 41", 315, 7.7, PipeMaterial::PvcU},
        {"ISO 1452 PVC-U 630 SDR 41", 630, 15.4, PipeMaterial::PvcU},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const PipeSize* size = library.Find(QString::fromUtf8(row.name));
        ASSERT_NE(size, nullptr);
        EXPECT_DOUBLE_EQ(size->outer, row.outer);
        EXPECT_DOUBLE_EQ(size->wall, row.wall);
        EXPECT_EQ(size->material, row.material);
        EXPECT_EQ(size->name, QString::fromUtf8(row.name));  // the name is the file's, whatever the case asked
    }
    EXPECT_EQ(library.Find("asme b36.10m nps 6 sch 40"), library.Find("ASME B36.10M NPS 6 Sch 40"));
    for (const QString& standard : library.Standards())
        EXPECT_FALSE(library.SourceOf(standard).isEmpty()) << standard.toStdString();
}

// Facts of the standards that hold across rows, so a mistyped figure anywhere shows: STD is
// Sch 40 up to NPS 10 and XS is Sch 80 up to NPS 8 (ASME B36.10M); the plastics' walls follow
// ISO 4065, e = dn/(2S+1) with S of the R10 series, rounded up to 0.1 mm.
TEST_F(PipeTableTest, ShippedSizesFollowTheRulesOfTheirStandards)
{
    Load();
    std::map<QString, const PipeSize*> byName;
    for (const PipeSize& size : library.Sizes()) byName[size.name] = &size;
    for (const char* nps : {"1/2", "1", "2", "4", "6", "8", "10"}) {
        const QString prefix = QStringLiteral("ASME B36.10M NPS %1 ").arg(nps);
        EXPECT_EQ(byName.at(prefix + "STD")->wall, byName.at(prefix + "Sch 40")->wall) << nps;
        if (QString(nps) != "10") {
            EXPECT_EQ(byName.at(prefix + "XS")->wall, byName.at(prefix + "Sch 80")->wall) << nps;
        }
    }
    // The small sizes the standard raises to 2.0, 2.3 or 3.0 mm are not computed.
    const std::map<QString, double> raised = {{"ISO 4427 PE 20 SDR 7.4", 3.0}, {"ISO 4427 PE 20 SDR 11", 2.0},
                                              {"ISO 4427 PE 25 SDR 9", 3.0},   {"ISO 4427 PE 25 SDR 13.6", 2.0},
                                              {"ISO 4427 PE 32 SDR 11", 3.0},  {"ISO 4427 PE 32 SDR 17", 2.0}};
    int plastics = 0;
    for (const PipeSize& size : library.Sizes()) {
        if (size.material != PipeMaterial::PE && size.material != PipeMaterial::PvcU) continue;
        SCOPED_TRACE(size.name.toStdString());
        ++plastics;
        const double sdr = size.series.mid(4).toDouble();  // "SDR 13.6"
        const double series = std::pow(10.0, std::round(10 * std::log10((sdr - 1) / 2)) / 10);  // S of R10
        const double calculated = size.outer / (2 * series + 1);
        const double minimum = size.material == PipeMaterial::PE ? 2.0 : 1.5;
        double expected = std::max(std::ceil(std::round(calculated * 100) / 10 - 1e-9) / 10, minimum);
        if (const auto found = raised.find(size.name); found != raised.end()) expected = found->second;
        EXPECT_NEAR(size.wall, expected, 1e-9);
    }
    EXPECT_GT(plastics, 300);
}

// Every standard covers the sizes an engineer looks for: DN15–DN600 / NPS 1/2–24 in steel,
// 20–630 mm in plastics.
TEST_F(PipeTableTest, ShippedTablesCoverTheUsualSizes)
{
    Load();
    const struct {
        const char* query;
        int sizes;  // nominal sizes in the range with at least one row
    } ranges
        [] =
            {
                {"ASME-B36.10M:NPS1/2-NPS24:40", 20},  // NPS 22 has no Sch 40
                {"ASME-B36.10M:NPS1/2-NPS24:STD", 21},
                {"ASME-B36.19M:NPS1/2-NPS24:10S", 21},
                {"EN10220:DN15-DN600", 19},
                {"ISO4427:20-630:SDR11", 24},
                {"ISO1452:20-630:SDR21", 22},  // at 20 and 25 mm the wall would be under 1.5 mm
            };
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.query);
        const PipeTableAnswer answer = QueryPipeTable(library.Sizes(), range.query);
        ASSERT_TRUE(answer.error.isEmpty()) << answer.error.toStdString();
        QStringList sizes;
        for (const PipeSize& size : answer.rows)
            if (!sizes.contains(size.size)) sizes << size.size;
        EXPECT_EQ(sizes.size(), range.sizes) << sizes.join(", ").toStdString();
    }
}

TEST(PipeSizeNominal, ReadsTheNumbersStandardsWriteSizesWith)
{
    const struct {
        const char* size;
        bool ok;
        const char* prefix;
        double value;
    } cases[] = {
        {"NPS 1 1/2", true, "NPS", 1.5},
        {"NPS 1/2", true, "NPS", 0.5},
        {"NPS1.5", true, "NPS", 1.5},
        {"DN150", true, "DN", 150},
        {"110", true, "", 110},
        {" 1,25 ", true, "", 1.25},
        {"Ду 50", true, "Ду", 50},
        {"", false, "", 0},
        {"NPS", false, "", 0},
        {"1/0", false, "", 0},
        {"1-1/2", false, "", 0},
        {"57x3.5", false, "", 0},
        {"1.", false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        QString prefix;
        double value = 0;
        ASSERT_EQ(NominalOf(QString::fromUtf8(c.size), prefix, value), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(prefix, QString::fromUtf8(c.prefix));
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

// The user's sizes replace shipped ones of the same name in their place and follow them
// otherwise; a file with one bad entry is set aside whole and named, and the shipped tables
// stay.
TEST_F(PipeTableTest, UsersFileMergesOverTheShippedOneOrIsSetAsideWhole)
{
    Write(userPath,
          UserFile("[" + Size("ГОСТ 8732 57x3.5") + "," +
                   Size("asme b36.10m nps 6 sch 40",
                        R"("standard": "ASME B36.10M", "size": "NPS 6", )"
                        R"("series": "Sch 40", "outer": 168.3, "wall": 7.2, )"
                        R"("material": "steel")") +
                   "]"));
    Load();
    ASSERT_TRUE(library.Problems().isEmpty()) << library.Problems().toStdString();
    const PipeSize* own = library.Find("ГОСТ 8732 57x3.5");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own, &library.Sizes().back());
    const PipeSize* replaced = library.Find("ASME B36.10M NPS 6 Sch 40");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->wall, 7.2);
    EXPECT_LT(replaced, own);
    EXPECT_TRUE(library.Standards().contains("ГОСТ 8732"));

    const struct {
        QByteArray file;
        const char* reason;
    } broken[] = {
        {"{", "ошибка"},
        {R"({"format": "chord-transducer-materials", "version": 1, "sizes": []})", "это не таблица труб"},
        {R"({"format": "chord-transducer-pipes", "version": 2, "sizes": []})", "более новой версией"},
        {UserFile("[" + Size("A") + "," + Size("a") + "]"), "Размер «a»: название уже занято"},
        {UserFile("[" + Size("A", Tube(R"("outer": 57, "wall": 30)")) + "]"), "меньше половины диаметра"},
        {UserFile("[" + Size("A", Tube(R"("outer": 0, "wall": 1)")) + "]"), "наружный диаметр 0 мм"},
        {UserFile("[" + Size("A", Tube(R"("outer": 57, "wall": "3.5")")) + "]"), "«wall» должно быть числом"},
        {UserFile("[" +
                  Size("A",
                       R"("standard": "ГОСТ 8732", "size": "57x3.5", "series": "", "outer": 57, )"
                       R"("wall": 3.5, "material": "steel")") +
                  "]"),
         "размер «57x3.5»"},
        {UserFile("[" +
                  Size("A",
                       R"("standard": "ГОСТ 8732", "size": "57", "series": "", "outer": 57, "wall": 3.5, )"
                       R"("material": "wood")") +
                  "]"),
         "неизвестный материал"},
        {UserFile("[" + Size(QByteArray(1001, 'x')) + "]"), "длиннее 1000 знаков"},
    };
    for (const auto& file : broken) {
        SCOPED_TRACE(file.reason);
        Write(userPath, file.file);
        Load();
        EXPECT_TRUE(library.UserProblem().contains(userPath)) << library.UserProblem().toStdString();
        EXPECT_TRUE(library.UserProblem().contains(QString::fromUtf8(file.reason)))
            << library.UserProblem().toStdString();
        EXPECT_EQ(library.Find("ГОСТ 8732 57x3.5"), nullptr);
        EXPECT_NE(library.Find("ASME B36.10M NPS 6 Sch 40"), nullptr);
        EXPECT_EQ(library.Find("ASME B36.10M NPS 6 Sch 40")->wall, 7.11);
    }
}

// A hundred thousand sizes load: the checks look each name up once.
TEST_F(PipeTableTest, LargeUsersFileLoads)
{
    QByteArray sizes = "[";
    for (int i = 0; i < 100000; ++i) sizes += (i ? "," : "") + Size("Size " + QByteArray::number(i));
    Write(userPath, UserFile(sizes + "]"));
    Load();
    EXPECT_TRUE(library.Problems().isEmpty()) << library.Problems().toStdString();
    ASSERT_NE(library.Find("size 99999"), nullptr);
}

TEST_F(PipeTableTest, QueryFindsTheSizesAskedFor)
{
    Load();
    const struct {
        const char* query;
        size_t rows;
        const char* first;
        const char* last;
    } cases[] = {
        {"ASME-B36.10M:NPS2-NPS12:40", 10, "ASME B36.10M NPS 2 Sch 40", "ASME B36.10M NPS 12 Sch 40"},
        {"asme b36.10m:NPS1 1/2-NPS2:SCH80", 2, "ASME B36.10M NPS 1 1/2 Sch 80", "ASME B36.10M NPS 2 Sch 80"},
        {"ASME-B36.19M:NPS0.5:40S", 1, "ASME B36.19M NPS 1/2 Sch 40S", "ASME B36.19M NPS 1/2 Sch 40S"},
        {"ASME-B36.10M:NPS10-NPS10:xs", 1, "ASME B36.10M NPS 10 XS", "ASME B36.10M NPS 10 XS"},
        {"ISO4427:63-315:SDR11", 13, "ISO 4427 PE 63 SDR 11", "ISO 4427 PE 315 SDR 11"},
        {"ISO4427:110-125:13,6", 2, "ISO 4427 PE 110 SDR 13.6", "ISO 4427 PE 125 SDR 13.6"},
        {"ISO1452:110", 8, "ISO 1452 PVC-U 110 SDR 41", "ISO 1452 PVC-U 110 SDR 9"},
        {"EN10220:DN150:7,10", 1, "EN 10220 DN150 168.3x7.1", "EN 10220 DN150 168.3x7.1"},
        {"EN10220:DN50-DN300:ALL", 0, "EN 10220 DN50 60.3x1.6", ""},  // counted below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const PipeTableAnswer answer = QueryPipeTable(library.Sizes(), c.query);
        ASSERT_TRUE(answer.error.isEmpty()) << answer.error.toStdString();
        ASSERT_FALSE(answer.rows.empty());
        EXPECT_EQ(answer.rows.front().name, QString::fromUtf8(c.first));
        if (c.rows) {
            EXPECT_EQ(answer.rows.size(), c.rows);
            EXPECT_EQ(answer.rows.back().name, QString::fromUtf8(c.last));
        }
        for (size_t i = 1; i < answer.rows.size(); ++i) {
            QString prefix;
            double before = 0, after = 0;
            NominalOf(answer.rows[i - 1].size, prefix, before);
            NominalOf(answer.rows[i].size, prefix, after);
            EXPECT_LE(before, after) << answer.rows[i].name.toStdString();
        }
    }
    // The whole range: every EN 10220 size from DN50 to DN300 and no other.
    const PipeTableAnswer all = QueryPipeTable(library.Sizes(), "EN10220:DN50-DN300:ALL");
    size_t expected = 0;
    for (const PipeSize& size : library.Sizes()) {
        QString prefix;
        double dn = 0;
        if (size.standard == "EN 10220" && NominalOf(size.size, prefix, dn) && dn >= 50 && dn <= 300) ++expected;
    }
    EXPECT_EQ(all.rows.size(), expected);
    EXPECT_EQ(all.rows.back().size, "DN300");
}

TEST_F(PipeTableTest, QueryThatNamesNothingSaysWhatWouldBeRight)
{
    Load();
    const struct {
        const char* query;
        const char* error;
    } cases[] = {
        {"", "expected STANDARD:FROM-TO[:SERIES]"},
        {"EN10220", "expected STANDARD:FROM-TO[:SERIES]"},
        {"EN10220:DN50-DN100:ALL:x", "expected STANDARD:FROM-TO[:SERIES]"},
        {"GOST-8732:57-108", "unknown standard 'GOST-8732'; the tables have: ASME B36.10M"},
        {"EN10220:DN300-DN50", "runs backwards"},
        {"EN10220:NPS2-NPS4", "EN 10220 writes its sizes as DN15, not 'NPS2'"},
        {"ASME-B36.10M:NPS1-1/2-NPS2", "not 1-1/2"},
        {"ASME-B36.10M:NPS2-NPSx", "'NPSx' is no nominal size of ASME B36.10M, such as NPS0.5"},
        {"ASME-B36.10M:NPS2-NPS4:99", "ASME B36.10M has no series '99'; it has: ALL, Sch 10"},
        {"ASME-B36.10M:NPS2-NPS4:", "the series after the second ':' is empty"},
        {"ASME-B36.10M:NPS1/2-NPS6:Sch 60", "ASME B36.10M has no sizes from NPS1/2 to NPS6 in series Sch 60"},
        {"ISO4427:21-24", "ISO 4427 has no sizes from 21 to 24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const PipeTableAnswer answer = QueryPipeTable(library.Sizes(), c.query);
        EXPECT_TRUE(answer.rows.empty());
        EXPECT_TRUE(answer.error.contains(QString::fromUtf8(c.error))) << answer.error.toStdString();
    }
}

}  // namespace
