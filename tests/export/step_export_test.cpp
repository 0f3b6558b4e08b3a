// The STEP export read back with Open CASCADE: each part a named, coloured solid of the size
// and at the place its dimensions give, computed here from the parameters.
#include "export/StepExport.h"
#include "model/SoundingPath.h"
#include "tests/support/EditorDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <Quantity_ColorRGBA.hxx>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

constexpr double Pi = M_PI;

struct ReadPart {
    TopoDS_Shape shape;
    bool hasColor = false;
    Quantity_ColorRGBA color;
};

std::string LabelName(const TDF_Label& label)
{
    Handle(TDataStd_Name) name;
    if (!label.FindAttribute(TDataStd_Name::GetID(), name)) return {};
    return TCollection_AsciiString(name->Get()).ToCString();  // UTF-8
}

// The parts of the one assembly in the file, by name.
std::map<std::string, ReadPart> ReadStep(const QString& fileName)
{
    std::map<std::string, ReadPart> parts;
    STEPCAFControl_Reader reader;
    reader.SetColorMode(true);
    reader.SetNameMode(true);
    EXPECT_EQ(reader.ReadFile(QFile::encodeName(fileName).constData()), IFSelect_RetDone);
    Handle(TDocStd_Document) doc;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc);
    EXPECT_TRUE(reader.Transfer(doc));
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
    const Handle(XCAFDoc_ColorTool) colors = XCAFDoc_DocumentTool::ColorTool(doc->Main());

    TDF_LabelSequence roots, components;
    shapes->GetFreeShapes(roots);
    EXPECT_EQ(roots.Length(), 1);
    if (roots.Length() != 1) return parts;
    EXPECT_EQ(LabelName(roots.First()), "Хордовый преобразователь");
    shapes->GetComponents(roots.First(), components);
    for (const TDF_Label& component : components) {
        TDF_Label part;
        shapes->GetReferredShape(component, part);
        ReadPart read;
        read.shape = shapes->GetShape(component);
        for (XCAFDoc_ColorType type : {XCAFDoc_ColorSurf, XCAFDoc_ColorCurv, XCAFDoc_ColorGen})
            if (!read.hasColor) read.hasColor = colors->GetColor(part, type, read.color);
        if (!read.hasColor) read.hasColor = colors->GetColor(read.shape, XCAFDoc_ColorSurf, read.color);
        const std::string name = LabelName(part);
        EXPECT_EQ(parts.count(name), 0u) << name;
        parts[name] = read;
    }
    XCAFApp_Application::GetApplication()->Close(doc);
    return parts;
}

int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
    int n = 0;
    for (TopExp_Explorer it(shape, kind); it.More(); it.Next()) ++n;
    return n;
}

int CountSolids(const TopoDS_Shape& shape) { return Count(shape, TopAbs_SOLID); }

// One valid solid whose shells are closed: no face edge is left without its neighbour.
void ExpectClosedSolid(const TopoDS_Shape& shape, const std::string& name)
{
    EXPECT_EQ(CountSolids(shape), 1) << name;
    EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid()) << name;
    for (TopExp_Explorer it(shape, TopAbs_SHELL); it.More(); it.Next())
        EXPECT_TRUE(BRep_Tool::IsClosed(it.Current())) << name;
}

double Volume(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

gp_Pnt Centre(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.CentreOfMass();
}

Bnd_Box Box(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, false, false);
    return box;
}

gp_Pnt P(const Vector3& v) { return gp_Pnt(v.x, v.y, v.z); }
gp_Vec V(const Vector3& v) { return gp_Vec(v.x, v.y, v.z); }

// Distance of q from the line through a along unit d.
double FromLine(const gp_Pnt& q, const Vector3& a, const Vector3& d)
{
    return gp_Vec(P(a), q).Crossed(V(d)).Magnitude();
}

void ExpectColor(const ReadPart& part, const d3d::D3DMATERIAL9& material)
{
    ASSERT_TRUE(part.hasColor);
    double r, g, b;
    part.color.GetRGB().Values(r, g, b, Quantity_TOC_sRGB);
    EXPECT_NEAR(r, material.Emissive.r, 0.01);
    EXPECT_NEAR(g, material.Emissive.g, 0.01);
    EXPECT_NEAR(b, material.Emissive.b, 0.01);
}

struct StepExport : ::testing::Test {
    QTemporaryDir dir;
    QString file = dir.filePath("transducer.step");
    StepExport()
    {
        Params = Parameters{};
        ApplyEditorDefaults(Params);
        CalcSoundingPath();
    }
    std::map<std::string, ReadPart> ExportAndRead()
    {
        CalcSoundingPath();
        QString error;
        EXPECT_EQ(ExportStep(Params, file, error), StepExportResult::Written) << error.toStdString();
        return ReadStep(file);
    }
};

const std::set<std::string> DefaultNames = {"Труба",
                                            "Волновод 1",
                                            "Волновод 2",
                                            "Основание волновода 1",
                                            "Основание волновода 2",
                                            "Пьезопластина 1",
                                            "Пьезопластина 2",
                                            "Ушко скобы 1",
                                            "Ушко скобы 2",
                                            "Отражатель",
                                            "Корпус",
                                            "Разъем LEMO 1",
                                            "Разъем LEMO 2",
                                            "Хорда",
                                            "Лучи",
                                            "Ось волновода 1",
                                            "Ось волновода 2"};

std::set<std::string> Names(const std::map<std::string, ReadPart>& parts)
{
    std::set<std::string> names;
    for (const auto& [name, part] : parts) names.insert(name);
    return names;
}

TEST_F(StepExport, DefaultProjectHasEveryPartAsOneNamedColouredSolid)
{
    const auto parts = ExportAndRead();
    EXPECT_EQ(Names(parts), DefaultNames);
    for (const auto& [name, part] : parts) {
        const bool path = name == "Хорда" || name == "Лучи" || name.rfind("Ось", 0) == 0;
        EXPECT_EQ(CountSolids(part.shape), path ? 0 : 1) << name;
        EXPECT_TRUE(part.hasColor) << name;
    }
    ExpectColor(parts.at("Пьезопластина 1"), Params.PEPMaterial);
    ExpectColor(parts.at("Волновод 2"), Params.WMaterial);
    ExpectColor(parts.at("Труба"), Params.PipeMaterial);
    ExpectColor(parts.at("Хорда"), Params.AcoustLineMaterial);
}

// Volume of the rod: every line of it parallel to the axis, from the far face back to where
// it first meets the pipe's outer cylinder, summed over the rod's cross-section.
double RodVolume(float rPipe, const Vector3& chord, const Vector3& dir, const Vector3& side, const Vector3& normal,
                 float radius, float length)
{
    const int rings = 200, sectors = 200;
    double volume = 0;
    for (int i = 0; i < rings; ++i) {
        const double rho = (i + 0.5) * radius / rings;
        for (int j = 0; j < sectors; ++j) {
            const double a = 2 * Pi * (j + 0.5) / sectors;
            const gp_Pnt far =
                P(chord).Translated(V(dir) * length + V(side) * (rho * std::cos(a)) + V(normal) * (rho * std::sin(a)));
            // |far_xy - t·dir_xy| = R, the root nearest the far end.
            const double qa = dir.x * dir.x + dir.y * dir.y;
            const double qb = -2 * (far.X() * dir.x + far.Y() * dir.y);
            const double qc = far.X() * far.X() + far.Y() * far.Y() - rPipe * rPipe;
            const double t = (-qb - std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
            volume += t * rho * (radius / rings) * (2 * Pi / sectors);
        }
    }
    return volume;
}

TEST_F(StepExport, SolidsHaveTheSizesAndPlacesOfTheirParts)
{
    const auto parts = ExportAndRead();
    const Parameters& p = Params;
    const Vector3 dir = p.WaveguideDir;

    // Piezo plate: a disc of PEPDiameter and PEPLength on the base's back, on the waveguide axis.
    const TopoDS_Shape& piezo = parts.at("Пьезопластина 1").shape;
    EXPECT_NEAR(Volume(piezo), Pi * p.PEPDiameter * p.PEPDiameter / 4 * p.PEPLength, 1e-3);
    const double plateMiddle = p.WLength + p.WDLength + p.PEPLength / 2;
    EXPECT_LT(P(p.ChordPoint).Translated(V(dir) * plateMiddle).Distance(Centre(piezo)), 1e-3);

    // Base: WDDiameter across, WDLength thick, from the end of the rod.
    const TopoDS_Shape& base = parts.at("Основание волновода 1").shape;
    EXPECT_NEAR(Volume(base), Pi * p.WDDiameter * p.WDDiameter / 4 * p.WDLength, 1e-3);
    EXPECT_LT(P(p.ChordPoint).Translated(V(dir) * (p.WLength + p.WDLength / 2)).Distance(Centre(base)), 1e-3);

    // Rod: around the axis from ChordPoint along WaveguideDir, cut at the outer pipe surface.
    const TopoDS_Shape& rod = parts.at("Волновод 1").shape;
    EXPECT_NEAR(Volume(rod),
                RodVolume(p.RPipe, p.ChordPoint, dir, p.WaveguideSide, p.IncidenceNormal, p.WDiameter / 2, p.WLength),
                0.01 * Volume(rod));
    EXPECT_LT(FromLine(Centre(rod), p.ChordPoint, dir), p.WDiameter / 8);  // off the axis only by the slant cut
    double farthest = 0;
    for (TopExp_Explorer it(rod, TopAbs_VERTEX); it.More(); it.Next()) {
        const gp_Pnt v = BRep_Tool::Pnt(TopoDS::Vertex(it.Current()));
        EXPECT_GE(std::hypot(v.X(), v.Y()), p.RPipe - 1e-4);
        farthest = std::max(farthest, gp_Vec(P(p.ChordPoint), v).Dot(V(dir)));
    }
    EXPECT_NEAR(farthest, p.WLength, 1e-4);

    // The second half is the mirror image in x = 0.
    for (const char* name : {"Волновод", "Основание волновода", "Пьезопластина", "Ушко скобы"}) {
        const gp_Pnt a = Centre(parts.at(std::string(name) + " 1").shape);
        const gp_Pnt b = Centre(parts.at(std::string(name) + " 2").shape);
        EXPECT_LT(a.Distance(gp_Pnt(-b.X(), b.Y(), b.Z())), 1e-3) << name;
        EXPECT_GT(a.X(), 0) << name;
    }

    // Pipe: the wall over FiSector degrees, from the front edge to EndPipe.
    const TopoDS_Shape& pipe = parts.at("Труба").shape;
    EXPECT_NEAR(Volume(pipe),
                p.FiSector * Pi / 360 * (p.RPipe * p.RPipe - p.RPipeIn * p.RPipeIn) * (p.EndPipe - p.StartPipeLo),
                1e-5 * Volume(pipe));  // the drawing's angles take pi as 3.14159
    double x0, y0, z0, x1, y1, z1;
    Box(pipe).Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(z0, p.StartPipeLo, 1e-4);
    EXPECT_NEAR(z1, p.EndPipe, 1e-4);
    EXPECT_NEAR(x0, -p.RPipe, 1e-3);  // 180 degrees: from -x to +x over +y
    EXPECT_NEAR(x1, p.RPipe, 1e-3);
    EXPECT_NEAR(y1, p.RPipe, 1e-3);
    EXPECT_NEAR(y0, 0, 1e-3);

    // Housing: UHeight thick on the pipe, an arc of UWidth, ULength long, ending at UZShift.
    const TopoDS_Shape& housing = parts.at("Корпус").shape;
    const double r1 = p.RPipe + p.UHeight;
    EXPECT_NEAR(Volume(housing), (r1 * r1 - p.RPipe * p.RPipe) / 2 * (p.UWidth / p.RPipe) * p.ULength, 0.01);
    Box(housing).Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(z0, p.UZShift - p.ULength, 1e-4);
    EXPECT_NEAR(z1, p.UZShift, 1e-4);
    EXPECT_NEAR(y1, r1, 1e-3);
    EXPECT_NEAR(x0, -x1, 1e-3);

    // Bracket lug: ScLength by ScWidth with a half-round end, as thick as the base.
    const TopoDS_Shape& lug = parts.at("Ушко скобы 1").shape;
    const double w = p.ScWidth / 2;
    EXPECT_NEAR(Volume(lug), (p.ScLength * p.ScWidth + Pi * w * w / 2) * p.WDLength, 1e-3);

    // Reflector (flat-bottomed hole along the pipe axis, ending at the focus).
    const TopoDS_Shape& reflector = parts.at("Отражатель").shape;
    EXPECT_NEAR(Volume(reflector), Pi * p.ReflDiameter * p.ReflDiameter / 4 * p.ReflLength, 1e-4);
    EXPECT_LT(Centre(reflector).Distance(gp_Pnt(0, p.ShiftFocus, -p.ReflLength / 2)), 1e-4);

    // Connector: the stepped body turned about its axis plus the hexagon nut around the body.
    const TopoDS_Shape& lemo = parts.at("Разъем LEMO 1").shape;
    const double steps = 4 * 4 * 1 + 3.5 * 3.5 * 8 + 3 * 3 * 3 + 1.5 * 1.5 * 2 + 0.5 * 0.5 * 2;
    const double nut = (3 * std::sqrt(3.0) / 2 * 25 - Pi * 3.5 * 3.5) * 1.5;
    EXPECT_NEAR(Volume(lemo), Pi * steps + nut, 1e-3);
    Box(lemo).Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(z1, p.UZShift + 1, 1e-4);
    EXPECT_NEAR(z0, p.UZShift - 15, 1e-4);
    EXPECT_NEAR((x0 + x1) / 2, p.LemoHalfGap, 1e-3);
}

TEST_F(StepExport, ReflectorFollowsItsKind)
{
    Params.ReflectorKind = 2;
    const auto along = ExportAndRead();
    const Vector3 d = Params.ReflectorDir;
    EXPECT_LT(Centre(along.at("Отражатель").shape)
                  .Distance(P(Params.ReflectorPoint).Translated(V(d) * (-Params.ReflLength / 2))),
              1e-4);

    Params.ReflectorKind = 3;
    const auto across = ExportAndRead();
    double x0, y0, z0, x1, y1, z1;
    Box(across.at("Отражатель").shape).Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(y0, Params.ShiftFocus - Params.ReflLength / 2, 1e-4);
    EXPECT_NEAR(y1, Params.ShiftFocus + Params.ReflLength / 2, 1e-4);
}

TEST_F(StepExport, PipeSectorOfAnyWidthWithASlantedFrontEdge)
{
    Params.FiSector = 30;
    Params.StartPipeLo = 1;  // inner surface
    Params.StartPipeHi = 4;  // outer surface
    const TopoDS_Shape pipe = ExportAndRead().at("Труба").shape;
    const Parameters& p = Params;

    // The wall's (r, z) outline turned by the sector angle: V = angle * integral of r * length(r) dr.
    const double angle = p.FiSector * 3.14159 / 180, n = 1000;
    double volume = 0;
    for (int i = 0; i < n; ++i) {
        const double r = p.RPipeIn + (i + 0.5) * (p.RPipe - p.RPipeIn) / n;
        const double front = p.StartPipeLo + (p.StartPipeHi - p.StartPipeLo) * (r - p.RPipeIn) / (p.RPipe - p.RPipeIn);
        volume += angle * r * (p.EndPipe - front) * (p.RPipe - p.RPipeIn) / n;
    }
    EXPECT_NEAR(Volume(pipe), volume, 1e-5 * volume);

    double x0, y0, z0, x1, y1, z1;
    Box(pipe).Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(x1, p.RPipe * std::sin(angle / 2), 1e-3);
    EXPECT_NEAR(x0, -x1, 1e-3);
    EXPECT_NEAR(y0, p.RPipeIn * std::cos(angle / 2), 1e-3);
    EXPECT_NEAR(y1, p.RPipe, 1e-3);
    EXPECT_NEAR(z0, p.StartPipeLo, 1e-4);
}

TEST_F(StepExport, FullTurnOfPipeIsAClosedTube)
{
    Params.FiSector = 360;
    const TopoDS_Shape pipe = ExportAndRead().at("Труба").shape;
    const Parameters& p = Params;
    ExpectClosedSolid(pipe, "Труба");
    EXPECT_EQ(Count(pipe, TopAbs_FACE), 4);  // outer, inner and the two ends: no side faces
    const double tube = Pi * (p.RPipe * p.RPipe - p.RPipeIn * p.RPipeIn) * (p.EndPipe - p.StartPipeLo);
    EXPECT_NEAR(Volume(pipe), tube, 1e-7 * tube);
}

// A dimension of nothing leaves out the parts it gives no size, as the drawing shows nothing
// of them; the rest are written as before.
TEST_F(StepExport, PartsOfNoSizeAreLeftOut)
{
    struct Case {
        const char* name;
        void (*set)(Parameters&);
        std::set<std::string> gone;
    } cases[] = {
        {"chord 0", [](Parameters& p) { p.ChordLength = 0; }, {"Хорда"}},
        {"pipe diameter 0",
         [](Parameters& p) {
             p.RPipeIn -= p.RPipe;
             p.RPipe = 0;
         },
         {"Труба", "Корпус"}},
    };
    for (const Case& c : cases) {
        Params = Parameters{};
        ApplyEditorDefaults(Params);
        c.set(Params);
        CalcSoundingPath();
        QString error;
        ASSERT_EQ(ExportStep(Params, file, error), StepExportResult::Written) << c.name << ": " << error.toStdString();
        const auto parts = ReadStep(file);
        std::set<std::string> expected;
        for (const std::string& name : DefaultNames)
            if (!c.gone.count(name)) expected.insert(name);
        EXPECT_EQ(Names(parts), expected) << c.name;
        for (const auto& [name, part] : parts)
            if (CountSolids(part.shape) > 0) ExpectClosedSolid(part.shape, c.name + std::string(": ") + name);
    }
}

// The data of a STEP file: all after its header, which holds the time stamp and the file's name.
QByteArray StepData(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("\nDATA;");
    EXPECT_GT(data, 0);
    return bytes.mid(data);
}

TEST_F(StepExport, TwoExportsOfOneProjectHaveTheSameData)
{
    QString error;
    ASSERT_EQ(ExportStep(Params, file, error), StepExportResult::Written) << error.toStdString();
    const QString second = dir.filePath("again.step");
    ASSERT_EQ(ExportStep(Params, second, error), StepExportResult::Written) << error.toStdString();
    const QByteArray first = StepData(file);
    EXPECT_GT(first.count("STYLED_ITEM"), 10);
    EXPECT_TRUE(first == StepData(second));
}

struct SwitchCase {
    const char* name;
    void (*off)(Parameters&);
    std::set<std::string> gone;
};

TEST_F(StepExport, PartsSwitchedOffAreLeftOut)
{
    const SwitchCase cases[] = {
        {"pipe", [](Parameters& p) { p.PipeView = 0; }, {"Труба"}},
        {"waveguide",
         [](Parameters& p) { p.WView = 0; },
         {"Волновод 1", "Волновод 2", "Основание волновода 1", "Основание волновода 2"}},
        {"piezo", [](Parameters& p) { p.PEPView = 0; }, {"Пьезопластина 1", "Пьезопластина 2"}},
        {"bracket kind", [](Parameters& p) { p.ScobaKind = 1; }, {"Ушко скобы 1", "Ушко скобы 2"}},
        {"bracket", [](Parameters& p) { p.ScView = 0; }, {"Ушко скобы 1", "Ушко скобы 2"}},
        {"no reflector", [](Parameters& p) { p.ReflectorKind = 0; }, {"Отражатель"}},
        {"housing", [](Parameters& p) { p.UView = 0; }, {"Корпус"}},
        {"housing kind", [](Parameters& p) { p.UnitKind = 1; }, {"Корпус"}},
        {"connectors", [](Parameters& p) { p.LemoView = 0; }, {"Разъем LEMO 1", "Разъем LEMO 2"}},
        {"chord", [](Parameters& p) { p.ChordView = 0; }, {"Хорда"}},
        {"rays", [](Parameters& p) { p.AcoustLineView = 0; }, {"Лучи"}},
        {"axis", [](Parameters& p) { p.WAxeView = 0; }, {"Ось волновода 1", "Ось волновода 2"}},
    };
    for (const SwitchCase& c : cases) {
        Params = Parameters{};
        ApplyEditorDefaults(Params);
        c.off(Params);
        std::set<std::string> expected;
        for (const std::string& name : DefaultNames)
            if (!c.gone.count(name)) expected.insert(name);
        EXPECT_EQ(Names(ExportAndRead()), expected) << c.name;
    }
}

TEST_F(StepExport, FailureGivesTheReasonAndLeavesTheOldFile)
{
    QString error;
    EXPECT_EQ(ExportStep(Params, dir.filePath("missing/transducer.step"), error), StepExportResult::NotWritten);
    EXPECT_TRUE(error.contains("не существует")) << error.toStdString();

    // A name taken by a folder: nothing is written and no temporary file is left.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.step"));
    EXPECT_EQ(ExportStep(Params, dir.filePath("taken.step"), error), StepExportResult::NotWritten);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"taken.step"});
}

TEST_F(StepExport, ReplacesAnExistingFile)
{
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    EXPECT_EQ(Names(ExportAndRead()), DefaultNames);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"transducer.step"});
}

}  // namespace
