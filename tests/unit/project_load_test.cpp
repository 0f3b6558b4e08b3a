// Projects read with no window: a project saved by version 1.0 of the program loads to the
// store that program made of it; what loading changes is listed; a saved file starts with
// what it is.
#include "pipes/PipeTable.h"

#include "files/OutsideText.h"
#include "materials/MaterialLibrary.h"
#include "model/Params.h"
#include "model/StoreMembers.h"
#include "project/ProjectFile.h"
#include "project/ProjectLoad.h"
#include "tests/support/StoreValues.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <set>

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

const QString Fixtures = QStringLiteral(FIXTURE_DIR);

MaterialLibrary Shipped()
{
    MaterialLibrary library;
    library.Load(QStringLiteral(SHIPPED_MATERIALS), QString());
    return library;
}

// Loads as the command line does: the inputs, then the store and the view.
bool Load(const ProjectData& data, Parameters& p, QStringList& notes, QString& reason)
{
    const MaterialLibrary library = Shipped();
    ProjectInputs inputs;
    if (!InputsFromProject(data, &library, nullptr, inputs, notes, reason)) return false;
    DeriveStore(inputs, p);
    ApplyView(data.view, inputs, p, notes);
    return true;
}

TEST(ProjectLoad, AProjectSavedByVersion1_0LoadsToTheSameStore)
{
    ProjectData data;
    QString error;
    ASSERT_TRUE(ReadProjectFile(Fixtures + "/project-1.0.chordproj", data, error)) << error.toStdString();
    Parameters p;
    QStringList notes;
    QString reason;
    ASSERT_TRUE(Load(data, p, notes, reason)) << reason.toStdString();
    EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();

    // What the program of version 1.0 held after loading the file, member by member.
    QFile expected(Fixtures + "/project-1.0.store");
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly | QIODevice::Text));
    const std::map<std::string, std::string> values = StoreValues(p);
    // Members the store gained after 1.0, which its dump cannot have.
    std::set<std::string> newer = {"PipeMaterialName", "WMaterialName", "Frequency",       "CTWSpeed",
                                   "PipeDensity",      "WDensity",      "PipeAttenuation", "WAttenuation"};
    for (const StoreMember& member : StoreMembers())
        if (member.group == StoreGroup::Analysis) newer.insert(member.name);
    int compared = 0;
    while (!expected.atEnd()) {
        const QString line = QString::fromUtf8(expected.readLine()).trimmed();
        const qsizetype space = line.indexOf(' ');
        const std::string name = line.left(space).toStdString();
        ASSERT_TRUE(values.contains(name)) << name;
        // Whether a path exists is the calculation's judgement, which later versions refine
        // (the wall checks); the loaded values and the points are what must not move.
        if (name == "PathValid") {
            ++compared;
            continue;
        }
        EXPECT_EQ(values.at(name), line.mid(space + 1).toStdString()) << name;
        ++compared;
    }
    for (const std::string& name : newer) EXPECT_TRUE(values.contains(name)) << name;
    EXPECT_EQ(compared + int(newer.size()), int(values.size()));
}

TEST(ProjectLoad, ListsEveryValueItChanges)
{
    struct Case {
        const char* project;  // the "project" section
        const char* view;  // the "view" section
        QString note;
    };
    const Case cases[] = {
        {R"("ChordLengthPBSuperSpin": 500, "DPipePBSuperSpin": 48)", "{}",
         "«Длина хорды»: 500 больше диаметра трубы, в расчёте 48"},
        {R"("DPipePBSuperSpin": 48.123456)", "{}",
         "«Диаметр трубы»: 48.123456 округлено до 48.1 (знаков после запятой: 1)"},
        {R"("CLWSpeed_PBSuperSpin": 99999)", "{}",
         "«Скорость продольных волн в волноводе»: 99999 вне пределов от 500 до 8000, взято 8000"},
        {R"("WMaterialComboBox": "Unobtainium")", "{}",
         "«Материал волновода»: материала «Unobtainium» нет в библиотеке, скорости взяты из проекта"},
        {R"json("PipeMaterialComboBox": "Сталь углеродистая (Ст20, AISI 1020)", "CLPipe_PBSuperSpin": 5000)json", "{}",
         "«Материал трубы»: у материала «Сталь углеродистая (Ст20, AISI 1020)» в библиотеке другие скорости, "
         "скорости взяты из проекта"},
        {R"("EndPipePBSuperSpin": 70)", R"({"ShiftZ": 1000000})",
         "«ShiftZ»: 1000000 вне пределов от 0 до 70, взято 70"},
        {"", R"({"ViewScale": 0})", "«ViewScale»: 0 вне пределов от 0.4 до 100, взято 0.4"},
    };
    for (const Case& c : cases) {
        const QByteArray json = QStringLiteral(R"({"format": "chord-transducer-project", "version": "1.0",
                                                   "project": {%1}, "view": %2})")
                                    .arg(QString::fromUtf8(c.project), QString::fromUtf8(c.view))
                                    .toUtf8();
        ProjectData data;
        QString reason;
        ASSERT_TRUE(ParseProject(json, QDir(), data, reason)) << reason.toStdString();
        Parameters p;
        QStringList notes;
        ASSERT_TRUE(Load(data, p, notes, reason)) << reason.toStdString();
        EXPECT_EQ(notes, QStringList{c.note}) << c.project;
    }
}

// A file written before the acoustic figures names its materials but not their densities: the
// library's come in, as choosing the materials would bring them; a file that has its own keeps
// them, and a material of the user's own (no name) keeps the start values.
TEST(ProjectLoad, AnOlderFileTakesTheAcousticFiguresOfItsMaterials)
{
    struct Case {
        const char* project;
        float pipeDensity, rodDensity, rodShear;
    };
    const Case cases[] = {
        {R"json("PipeMaterialComboBox": "Сталь нержавеющая аустенитная (AISI 302, 12Х18Н10Т)",
             "CLPipe_PBSuperSpin": 5660, "CTPipe_PBSuperSpin": 3120,
             "WMaterialComboBox": "PEEK (полиэфирэфиркетон)", "CLWSpeed_PBSuperSpin": 2523)json",
         7900, 1300, 1081},
        {R"json("PipeMaterialComboBox": "Сталь нержавеющая аустенитная (AISI 302, 12Х18Н10Т)",
             "CLPipe_PBSuperSpin": 5660, "CTPipe_PBSuperSpin": 3120, "PipeDensity": 8000,
             "WMaterialComboBox": "PEEK (полиэфирэфиркетон)", "CLWSpeed_PBSuperSpin": 2523, "CTWSpeed": 1000)json",
         8000, 1300, 1000},
        {R"json("CLPipe_PBSuperSpin": 5660, "CTPipe_PBSuperSpin": 3120, "CLWSpeed_PBSuperSpin": 2523)json", 7850, 1180,
         1120},
    };
    for (const Case& c : cases) {
        const QByteArray json = QStringLiteral(R"({"format": "chord-transducer-project", "version": "1.0",
                                                   "project": {%1}})")
                                    .arg(QString::fromUtf8(c.project))
                                    .toUtf8();
        ProjectData data;
        QString reason;
        ASSERT_TRUE(ParseProject(json, QDir(), data, reason)) << reason.toStdString();
        Parameters p;
        QStringList notes;
        ASSERT_TRUE(Load(data, p, notes, reason)) << reason.toStdString();
        EXPECT_TRUE(notes.isEmpty()) << c.project;
        EXPECT_EQ(p.PipeDensity, c.pipeDensity) << c.project;
        EXPECT_EQ(p.WDensity, c.rodDensity) << c.project;
        EXPECT_EQ(p.CTWSpeed, c.rodShear) << c.project;
    }
}

// A project keeps its pipe size only where the tables have it with the file's diameter and
// wall; the figures always stand. An endless name is cut before it reaches a note.
TEST(ProjectLoad, APipeSizeIsKeptOnlyWithItsOwnFigures)
{
    PipeLibrary pipes;
    pipes.Load(QStringLiteral(SHIPPED_PIPES), QString());
    const QString longName(5000, 'x');
    const struct {
        QString name;
        double diameter, wall;
        QString kept;
        QStringList notes;
    } cases[] = {
        {"ASME B36.10M NPS 2 Sch 40", 60.3, 3.91, "ASME B36.10M NPS 2 Sch 40", {}},
        {"asme b36.10m nps 2 sch 40", 60.3, 3.91, "ASME B36.10M NPS 2 Sch 40", {}},
        {"", 60.3, 3.91, "", {}},
        {"ASME B36.10M NPS 2 Sch 40",
         60.3,
         3.9,
         "",
         {"«Типоразмер»: у типоразмера «ASME B36.10M NPS 2 Sch 40» в таблице другие диаметр или стенка, размеры "
          "взяты из проекта, показан «Свой размер»"}},
        {"ASME B36.10M NPS 2 Sch 41",
         60.3,
         3.91,
         "",
         {"«Типоразмер»: типоразмера «ASME B36.10M NPS 2 Sch 41» нет в таблицах труб, показан «Свой размер»"}},
        {longName,
         60.3,
         3.91,
         "",
         {"«Типоразмер»: название типоразмера длиннее 1000 знаков, обрезано",
          "«Типоразмер»: типоразмера «" + QString(80, 'x') + "…» нет в таблицах труб, показан «Свой размер»"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.left(40).toStdString());
        ProjectData data;
        data.project.insert("PipeSize", c.name);
        data.project.insert("DPipePBSuperSpin", c.diameter);
        data.project.insert("HPipePBSuperSpin", c.wall);
        ProjectInputs inputs;
        QStringList notes;
        QString reason;
        ASSERT_TRUE(InputsFromProject(data, nullptr, &pipes, inputs, notes, reason)) << reason.toStdString();
        EXPECT_EQ(QString::fromStdString(inputs.Text(Input::PipeSize)), c.kept);
        EXPECT_EQ(inputs.Number(Input::HPipe), c.wall);
        EXPECT_EQ(notes, c.notes);
        ProjectData saved;
        InputsToProject(inputs, saved);
        EXPECT_EQ(std::get<QString>(saved.project.value("PipeSize")), c.kept);
    }
}

TEST(ProjectLoad, RefusesAValueOfTheWrongKindAndChangesNothing)
{
    ProjectData data;
    data.project.insert("DPipePBSuperSpin", 60.0);
    data.scene.insert("NetXY_CheckBox", 1.0);
    ProjectInputs inputs;
    QStringList notes;
    QString reason;
    EXPECT_FALSE(InputsFromProject(data, nullptr, nullptr, inputs, notes, reason));
    EXPECT_EQ(reason, "«NetXY_CheckBox» в разделе «scene» должно быть true или false");
    EXPECT_EQ(inputs, ProjectInputs{});
}

TEST(ProjectLoad, ASavedFileSaysWhatItIsFirst)
{
    ProjectData data;
    InputsToProject(ProjectInputs{}, data);
    data.view.insert("RotX", -30);
    const QByteArray json = ProjectToJson(data, QDir());
    EXPECT_TRUE(json.startsWith(
        "{\n    \"format\": \"chord-transducer-project\",\n    \"version\": \"1.1\",\n    \"project\": {\n"))
        << json.left(120).toStdString();
    const qsizetype scene = json.indexOf("\"scene\":"), textures = json.indexOf("\"textures\":"),
                    view = json.indexOf("\"view\":");
    EXPECT_TRUE(json.indexOf("\"project\":") < scene && scene < textures && textures < view);
    ProjectData read;
    QString reason;
    ASSERT_TRUE(ParseProject(json, QDir(), read, reason)) << reason.toStdString();
    EXPECT_EQ(read, data);
}

// The document's texts: read whole (a file without them has none, whatever was there), cut
// to the length of any outside text with a note, refused when not text, and saved back only
// when they say something.
TEST(ProjectLoad, TheDocumentComesWithTheFileAndGoesBackIntoIt)
{
    const auto parse = [](const QString& document, ProjectData& data, QString& reason) {
        const QByteArray json =
            QStringLiteral(R"({"format": "chord-transducer-project", "version": "1.1", "project": {}%1})")
                .arg(document)
                .toUtf8();
        return ParseProject(json, QDir(), data, reason);
    };
    ProjectData data;
    QString reason;
    const QString longTitle(MaxOutsideTextLength + 5, QChar(u'Ж'));
    ASSERT_TRUE(
        parse(QStringLiteral(R"(, "document": {"title": "%1", "number": "АБВГ.001", "future": 5})").arg(longTitle),
              data, reason))
        << reason.toStdString();
    ProjectInputs inputs;
    QStringList notes;
    ASSERT_TRUE(InputsFromProject(data, nullptr, nullptr, inputs, notes, reason));
    EXPECT_EQ(inputs.Document().number, "АБВГ.001");
    EXPECT_EQ(QString::fromStdString(inputs.Document().title), longTitle.left(MaxOutsideTextLength));
    EXPECT_EQ(notes, QStringList{"«Наименование»: текст длиннее 1000 знаков обрезан"});

    ProjectData saved;
    InputsToProject(inputs, saved);
    const QByteArray json = ProjectToJson(saved, QDir());
    ProjectData again;
    ASSERT_TRUE(ParseProject(json, QDir(), again, reason));
    EXPECT_EQ(again.document, saved.document);
    EXPECT_EQ(again.document.keys(), (QStringList{"number", "title"}));

    // A file without the section clears what the inputs had.
    ProjectData none;
    ASSERT_TRUE(parse(QString(), none, reason));
    ASSERT_TRUE(InputsFromProject(none, nullptr, nullptr, inputs, notes, reason));
    EXPECT_EQ(inputs.Document(), ProjectDocument{});
    ProjectData empty;
    InputsToProject(inputs, empty);
    EXPECT_FALSE(ProjectToJson(empty, QDir()).contains("document"));

    EXPECT_FALSE(parse(R"(, "document": {"revision": 2})", data, reason));
    EXPECT_EQ(reason, "«revision» в разделе «document» должно быть текстом в кавычках");
}

}  // namespace
