// The STEP writer, built as a module of its own (chord-step.so): Open CASCADE is linked here
// only, so the program loads it on the first STEP export instead of at every start.
#include "draw/FixedMaterials.h"
#include "draw/Mirror.h"
#include "export/StepWriter.h"
#include "files/PlainFileRead.h"
#include "files/SafeWrite.h"
#include "files/WriteFailure.h"
#include "model/PartDimensions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <Quantity_ColorRGBA.hxx>

#include <APIHeaderSection_MakeHeader.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_GeneralModule.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Precision.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <StepData_StepModel.hxx>
#include <StepRepr_NextAssemblyUsageOccurrence.hxx>
#include <StepVisual_MechanicalDesignGeometricPresentationRepresentation.hxx>
#include <StepVisual_StyledItem.hxx>
#include <TColStd_MapOfTransient.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr double FullTurn = 2 * M_PI;

struct CadPart {
    std::string name;
    TopoDS_Shape shape;
    Quantity_ColorRGBA color;
    bool curve = false;  // edges: coloured as curves, not surfaces
};

gp_Pnt P(const Vector3& v) { return gp_Pnt(v.x, v.y, v.z); }
gp_Vec V(const Vector3& v) { return gp_Vec(v.x, v.y, v.z); }
gp_Dir D(const Vector3& v) { return gp_Dir(v.x, v.y, v.z); }

// The emissive colour a material shows, with the element's opacity (0..255).
Quantity_ColorRGBA Color(const d3d::D3DMATERIAL9& m, Alpha alpha = 255)
{
    return Quantity_ColorRGBA(Quantity_Color(m.Emissive.r, m.Emissive.g, m.Emissive.b, Quantity_TOC_sRGB),
                              static_cast<float>(alpha) / 255.0f);
}

TopoDS_Shape Cylinder(const Vector3& base, const Vector3& dir, float radius, float length)
{
    return BRepPrimAPI_MakeCylinder(gp_Ax2(P(base), D(dir)), radius, length).Shape();
}

// The ring sector between two radii about the Z axis: the (r, z) outline `profile` in the
// half-plane at angle `from` (from +X towards +Y), turned by `sweep` about +Z.
TopoDS_Shape RevolvedAboutZ(std::initializer_list<std::pair<double, double>> profile, double from, double sweep)
{
    BRepBuilderAPI_MakePolygon outline;
    for (const auto& [r, z] : profile) outline.Add(gp_Pnt(r * std::cos(from), r * std::sin(from), z));
    outline.Close();
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(outline.Wire(), true);
    return BRepPrimAPI_MakeRevol(face, gp::OZ(), sweep).Shape();
}

TopoDS_Shape PipeSector(const Parameters& p)
{
    // The drawing's sector runs from angle a0 to a1, with x = r·sin, y = r·cos. A full turn
    // is a closed tube: the drawing's pi of 3.14159 would leave a slit between the end faces.
    const double a0 = PipeSectorAngle(0, 2, p.FiSector), a1 = PipeSectorAngle(2, 2, p.FiSector);
    const double sweep = p.FiSector >= 360 ? FullTurn : a1 - a0;
    const double rIn = std::max(p.RPipeIn, 0.0f);
    return RevolvedAboutZ({{rIn, p.StartPipeLo}, {p.RPipe, p.StartPipeHi}, {p.RPipe, p.EndPipe}, {rIn, p.EndPipe}},
                          M_PI / 2 - a1, sweep);
}

TopoDS_Shape Housing(const Parameters& p)
{
    const double a0 = HousingAngle(p, 0, 1), a1 = HousingAngle(p, 1, 1);
    const double r0 = HousingInnerRadius(p), r1 = HousingOuterRadius(p);
    const double z0 = HousingBackZ(p), z1 = HousingFrontZ(p);
    return RevolvedAboutZ({{r0, z0}, {r1, z0}, {r1, z1}, {r0, z1}}, a0, a1 - a0);
}

// The rod from the base's front face back to where it meets the pipe's outer surface: a
// cylinder reaching well into the pipe, less the pipe's solid cylinder; of the pieces that
// may leave, the one at the base. A pipe of no size leaves the rod whole.
TopoDS_Shape WaveguideRod(const Parameters& p, const Vector3& chord, const Vector3& dir)
{
    if (!(p.RPipe > 0)) return Cylinder(chord, dir, p.WDiameter / 2, p.WLength);
    const float reach = 2 * p.RPipe + p.WDiameter;
    const Vector3 start{chord.x - reach * dir.x, chord.y - reach * dir.y, chord.z - reach * dir.z};
    const TopoDS_Shape rod = Cylinder(start, dir, p.WDiameter / 2, p.WLength + reach);

    const double zExtent = std::fabs(p.WLength + reach) + p.WDiameter + std::fabs(chord.z) + 1;
    const TopoDS_Shape pipe =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -zExtent), gp::DZ()), p.RPipe, 2 * zExtent).Shape();
    BRepAlgoAPI_Cut cut(rod, pipe);
    if (!cut.IsDone()) throw Standard_Failure("cut");

    TopoDS_Shape best;
    double bestAlong = -1e300;
    for (TopExp_Explorer it(cut.Shape(), TopAbs_SOLID); it.More(); it.Next()) {
        GProp_GProps props;
        BRepGProp::VolumeProperties(it.Current(), props);
        const double along = gp_Vec(P(chord), props.CentreOfMass()).Dot(V(dir));
        if (along > bestAlong) {
            bestAlong = along;
            best = it.Current();
        }
    }
    return best;
}

// The bracket's lug: a flat plate round at the waveguide end, ScLength up and ScWidth across,
// as thick as the waveguide's base, lying on the base's front face.
TopoDS_Shape BracketLug(const Parameters& p, const Vector3& origin, const Vector3& axis, const Vector3& up,
                        const Vector3& side)
{
    const double w = p.ScWidth / 2, length = p.ScLength;
    auto at = [&](double along, double across) { return P(origin).Translated(V(up) * along + V(side) * across); };
    const gp_Pnt a = at(0, w), b = at(0, -w), c = at(length, -w), d = at(length, w);
    BRepBuilderAPI_MakeWire outline;
    outline.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(a, at(-w, 0), b).Value()));
    outline.Add(BRepBuilderAPI_MakeEdge(b, c));
    outline.Add(BRepBuilderAPI_MakeEdge(c, d));
    outline.Add(BRepBuilderAPI_MakeEdge(d, a));
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(outline.Wire(), true);
    return BRepPrimAPI_MakePrism(face, V(axis) * p.WDLength).Shape();
}

// A connector's outer shape: its stepped body turned about the axis and the hexagon nut.
TopoDS_Shape Connector(const Vector3& base, const Vector3& axis)
{
    using namespace Lemo;
    Vector3 e1, e2;
    NutFrame(axis, e1, e2);
    auto at = [&](double s, double r) { return P(base).Translated(V(axis) * s + V(e1) * r); };

    BRepBuilderAPI_MakePolygon outline;
    for (const auto& [s, r] : {std::pair<double, double>{FlangeStart, 0},
                               {FlangeStart, FlangeRadius},
                               {0, FlangeRadius},
                               {0, BodyRadius},
                               {BodyEnd, BodyRadius},
                               {BodyEnd, WaistRadius},
                               {WaistEnd, WaistRadius},
                               {WaistEnd, NeckRadius},
                               {NeckEnd, NeckRadius},
                               {NeckEnd, PinRadius},
                               {PinEnd, PinRadius},
                               {PinEnd, 0}})
        outline.Add(at(s, r));
    outline.Close();
    const TopoDS_Shape body =
        BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(outline.Wire(), true).Face(), gp_Ax1(P(base), D(axis)), FullTurn)
            .Shape();

    BRepBuilderAPI_MakePolygon hexagon;
    for (int k = 0; k < 6; ++k) {
        const double t = k * M_PI / 3;
        hexagon.Add(P(base).Translated(V(axis) * NutStart + (V(e1) * std::cos(t) + V(e2) * std::sin(t)) * NutRadius));
    }
    hexagon.Close();
    const TopoDS_Shape nut =
        BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(hexagon.Wire(), true).Face(), V(axis) * NutThickness).Shape();

    BRepAlgoAPI_Fuse fuse(body, nut);
    if (!fuse.IsDone()) throw Standard_Failure("fuse");
    return fuse.Shape();
}

// A line through the points, each point that coincides with the one before left out; none
// (a null shape) when fewer than two remain, as a line of no length shows nothing.
TopoDS_Shape Polyline(std::initializer_list<Vector3> points)
{
    std::vector<gp_Pnt> distinct;
    for (const Vector3& v : points)
        if (distinct.empty() || !distinct.back().IsEqual(P(v), Precision::Confusion())) distinct.push_back(P(v));
    if (distinct.size() < 2) return {};
    if (distinct.size() == 2) return BRepBuilderAPI_MakeEdge(distinct[0], distinct[1]).Shape();
    BRepBuilderAPI_MakePolygon line;
    for (const gp_Pnt& point : distinct) line.Add(point);
    return line.Wire();
}

TopoDS_Shape Segment(const Vector3& a, const Vector3& b) { return Polyline({a, b}); }

Vector3 Along(const Vector3& p, float k, const Vector3& d)
{
    return Vector3{p.x + k * d.x, p.y + k * d.y, p.z + k * d.z};
}

bool Positive(std::initializer_list<float> sizes)
{
    for (float s : sizes)
        if (!(s > 0)) return false;
    return true;
}

// A part that Open CASCADE could not build, by name.
struct PartFailure {
    std::string name, reason;
};

// Every part the drawing shows, at its place. A part of no size has no solid and is left out.
std::vector<CadPart> TransducerParts(const Parameters& p)
{
    std::vector<CadPart> parts;
    auto add = [&](const char* source, auto&& build, const Quantity_ColorRGBA& color, bool curve = false) {
        const std::string name = QCoreApplication::translate("StepExport", source).toStdString();
        try {
            const TopoDS_Shape shape = build();
            if (!shape.IsNull()) parts.push_back(CadPart{name, shape, color, curve});
        } catch (const Standard_Failure& failure) {
            throw PartFailure{name, failure.GetMessageString()};
        }
    };

    if (p.PipeView && Positive({p.FiSector, p.RPipe, p.RPipe - p.RPipeIn}))
        add(
            QT_TRANSLATE_NOOP("StepExport", "Труба"), [&] { return PipeSector(p); },
            Color(p.PipeMaterial, p.PipeOutAlpha));

    // Without a refracted path the drawing shows the waveguide plain blue and opaque.
    const Quantity_ColorRGBA waveguideColor = p.PathValid ? Color(p.WMaterial, p.WAlpha) : Color(MatBlue);
    const bool lug = p.ScobaKind == 0 && p.ScView && Positive({p.ScWidth, p.WDLength});
    const char* const halfNames[2][4] = {
        {QT_TRANSLATE_NOOP("StepExport", "Волновод 1"), QT_TRANSLATE_NOOP("StepExport", "Основание волновода 1"),
         QT_TRANSLATE_NOOP("StepExport", "Пьезопластина 1"), QT_TRANSLATE_NOOP("StepExport", "Ушко скобы 1")},
        {QT_TRANSLATE_NOOP("StepExport", "Волновод 2"), QT_TRANSLATE_NOOP("StepExport", "Основание волновода 2"),
         QT_TRANSLATE_NOOP("StepExport", "Пьезопластина 2"), QT_TRANSLATE_NOOP("StepExport", "Ушко скобы 2")}};
    for (int half = 0; half < 2; ++half) {
        auto place = [half](const Vector3& v) { return half == 0 ? v : Mirrored(v); };
        const Vector3 dir = place(p.WaveguideDir);
        if (p.WView && Positive({p.WDiameter, p.WLength}))
            add(
                halfNames[half][0], [&] { return WaveguideRod(p, place(p.ChordPoint), dir); }, waveguideColor);
        if (p.WView && Positive({p.WDDiameter, p.WDLength}))
            add(
                halfNames[half][1], [&] { return Cylinder(place(p.WaveguideEnd), dir, p.WDDiameter / 2, p.WDLength); },
                waveguideColor);
        if (p.PEPView && Positive({p.PEPDiameter, p.PEPLength}))
            add(
                halfNames[half][2],
                [&] { return Cylinder(place(p.WaveguideBaseEnd), dir, p.PEPDiameter / 2, p.PEPLength); },
                Color(p.PEPMaterial, p.PEPAlpha));
        if (lug)
            add(
                halfNames[half][3],
                [&] {
                    return BracketLug(p, place(p.BracketOrigin), place(p.BracketAxis), place(p.BracketUp),
                                      place(p.BracketSide));
                },
                Color(p.ScMaterial, p.ScAlpha));
    }

    // The reflector is a hole drilled at the focus; its solid is the hole's volume.
    const float reflR = p.ReflDiameter / 2, reflL = p.ReflLength;
    const Vector3 focus = p.ReflectorPoint;
    Vector3 reflAxis;  // the hole runs along it, ending at the focus (kinds 1, 2) or centred on it (3)
    switch (p.ReflectorKind) {
    case 1:
        reflAxis = {0, 0, 1};
        break;  // along the pipe axis
    case 2:
        reflAxis = p.ReflectorDir;
        break;  // along the ray
    case 3:
        reflAxis = {0, 1, 0};
        break;  // vertical, across the pipe
    default:
        break;  // none
    }
    const Vector3 reflStart = Along(focus, p.ReflectorKind == 3 ? -reflL / 2 : -reflL, reflAxis);
    if (reflAxis != Vector3{} && Positive({reflR, reflL}))
        add(
            QT_TRANSLATE_NOOP("StepExport", "Отражатель"), [&] { return Cylinder(reflStart, reflAxis, reflR, reflL); },
            Color(p.ReflMaterial, p.ReflAlpha));

    if (p.UnitKind == 0 && p.UView && Positive({p.UWidth, p.ULength, p.UHeight, p.RPipe}))
        add(
            QT_TRANSLATE_NOOP("StepExport", "Корпус"), [&] { return Housing(p); }, Color(p.UMaterial, p.UAlpha));
    if (p.LemoView) {
        add(
            QT_TRANSLATE_NOOP("StepExport", "Разъем LEMO 1"),
            [&] { return Connector(LemoBasePoint(p, 0), LemoAxis()); }, Color(MatGrey40));
        add(
            QT_TRANSLATE_NOOP("StepExport", "Разъем LEMO 2"),
            [&] { return Connector(LemoBasePoint(p, 1), LemoAxis()); }, Color(MatGrey40));
    }

    const Vector3 chord = p.ChordPoint, mirroredChord = Mirrored(chord);
    const Quantity_ColorRGBA lineColor = Color(p.AcoustLineMaterial);
    if (p.ChordView)
        add(
            QT_TRANSLATE_NOOP("StepExport", "Хорда"), [&] { return Segment(chord, mirroredChord); }, lineColor, true);
    if (p.AcoustLineView)
        add(
            QT_TRANSLATE_NOOP("StepExport", "Лучи"),
            [&] {
                return Polyline({chord, p.FocusPoint, mirroredChord});
            },
            lineColor, true);
    if (p.WAxeView && p.WLength > 0) {
        const Vector3 end = Along(chord, p.WLength, p.WaveguideDir);
        add(
            QT_TRANSLATE_NOOP("StepExport", "Ось волновода 1"), [&] { return Segment(chord, end); }, Color(MatBlack),
            true);
        add(
            QT_TRANSLATE_NOOP("StepExport", "Ось волновода 2"), [&] { return Segment(mirroredChord, Mirrored(end)); },
            Color(MatBlack), true);
    }
    return parts;
}

// One assembly, a component per part; the part carries the name and the colour.
Handle(TDocStd_Document) AssemblyDocument(const std::vector<CadPart>& parts)
{
    Handle(TDocStd_Document) doc;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc);
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
    const Handle(XCAFDoc_ColorTool) colors = XCAFDoc_DocumentTool::ColorTool(doc->Main());

    const TDF_Label assembly = shapes->NewShape();
    TDataStd_Name::Set(
        assembly,
        TCollection_ExtendedString(
            QCoreApplication::translate("StepExport", "Хордовый преобразователь").toUtf8().constData(), true));
    for (const CadPart& part : parts) {
        const TCollection_ExtendedString name(part.name.c_str(), true);
        const TDF_Label label = shapes->AddShape(part.shape, false);
        TDataStd_Name::Set(label, name);
        colors->SetColor(label, part.color, part.curve ? XCAFDoc_ColorCurv : XCAFDoc_ColorSurf);
        const TDF_Label component = shapes->AddComponent(assembly, label, TopLoc_Location());
        TDataStd_Name::Set(component, name);
    }
    shapes->UpdateAssemblies();
    return doc;
}

// Open CASCADE numbers the assembly's usages by a count kept for the whole process and adds
// the parts' colour groups in the order of a map hashed by address, so two exports of one
// project would differ. The usages are numbered here by their place in the file, and the
// colour groups, which come last, are put in the order of the parts they colour, each with
// what it refers to in the order Open CASCADE adds it.
void MakeDeterministic(const Handle(Interface_InterfaceModel) & model)
{
    int usage = 0;
    int tailStart = 0;  // the first colour group
    std::vector<std::pair<int, Handle(Standard_Transient)>> groups;  // by the number of the part styled
    for (int i = 1; i <= model->NbEntities(); ++i) {
        const Handle(Standard_Transient) entity = model->Value(i);
        if (const auto nauo = Handle(StepRepr_NextAssemblyUsageOccurrence)::DownCast(entity))
            nauo->SetId(new TCollection_HAsciiString(++usage));
        const auto group = Handle(StepVisual_MechanicalDesignGeometricPresentationRepresentation)::DownCast(entity);
        if (group.IsNull()) continue;
        if (tailStart == 0) tailStart = i;
        int key = model->NbEntities() + 1;
        for (int k = 1; k <= group->NbItems(); ++k)
            if (const auto styled = Handle(StepVisual_StyledItem)::DownCast(group->ItemsValue(k)))
                key = std::min(key, model->Number(styled->Item()));
        groups.emplace_back(key, entity);
    }
    if (groups.size() < 2) return;
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Handle(Standard_Transient)> order;
    TColStd_MapOfTransient placed;
    const Interface_GeneralLib library(model->Protocol());
    const std::function<void(const Handle(Standard_Transient)&)> place = [&](const Handle(Standard_Transient) &
                                                                             entity) {
        if (model->Number(entity) < tailStart || !placed.Add(entity)) return;
        order.push_back(entity);
        Handle(Interface_GeneralModule) module;
        Standard_Integer caseNumber = 0;
        if (!library.Select(entity, module, caseNumber)) return;
        Interface_EntityIterator referred;
        module->FillShared(model, caseNumber, entity, referred);
        module->ListImplied(model, caseNumber, entity, referred);
        for (referred.Start(); referred.More(); referred.Next()) place(referred.Value());
    };
    for (const auto& group : groups) place(group.second);
    for (int i = tailStart; i <= model->NbEntities(); ++i) place(model->Value(i));  // anything else: as it was

    for (std::size_t k = 0; k < order.size(); ++k) {
        const int wanted = tailStart + static_cast<int>(k), now = model->Number(order[k]);
        if (now != wanted) model->ChangeOrder(now, wanted);
    }
}

// The scratch file is the program's own: it may be as large as a STEP file of the transducer gets.
constexpr PlainFileKind StepScratchKind{QT_TRANSLATE_NOOP("PlainFileRead", "файла STEP"), qint64(1) << 30};

// Why Open CASCADE's write into the scratch file failed: it says nothing itself. A memory file
// fails only on a file-size limit or when memory runs out.
QString ScratchFailureReason()
{
    WriteFailureFacts facts;
    rlimit limit{};
    facts.errorCode = ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY ? EFBIG : ENOMEM;
    return facts.errorCode == EFBIG ? WriteFailureReason(facts)
                                    : QCoreApplication::translate("StepExport", "не хватило памяти");
}

// Open CASCADE writes only to a file name: a scratch file in memory, named through
// /proc/self/fd, read back so that the one writer puts the bytes where the user asked. Neither
// a full temporary folder nor a crash leaves anything behind.
bool StepBytes(const Handle(TDocStd_Document) & doc, const QString& fileName, QByteArray& bytes, QString& error)
{
    STEPCAFControl_Writer writer;
    writer.SetColorMode(true);
    writer.SetNameMode(true);
    Interface_Static::SetCVal("write.step.unit", "MM");
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    if (!writer.Transfer(doc, STEPControl_AsIs)) {
        error = QCoreApplication::translate("StepExport", "Open CASCADE не смог перевести детали в STEP");
        return false;
    }
    MakeDeterministic(writer.ChangeWriter().Model());
    APIHeaderSection_MakeHeader header(writer.ChangeWriter().Model());
    header.SetName(new TCollection_HAsciiString(QFileInfo(fileName).fileName().toUtf8().constData()));
    header.SetOriginatingSystem(new TCollection_HAsciiString("chord-transducer"));
    const int scratch = ::memfd_create("chord-transducer.step", MFD_CLOEXEC);
    if (scratch < 0) {
        error = QCoreApplication::translate("StepExport", "нельзя создать временный файл STEP в памяти: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const std::string scratchName = "/proc/self/fd/" + std::to_string(scratch);
    const bool written = writer.Write(scratchName.c_str()) == IFSelect_RetDone;
    QString reason;
    const bool read = written && ReadPlainFile(QString::fromStdString(scratchName), StepScratchKind, bytes, reason);
    ::close(scratch);
    if (read) return true;
    error = QCoreApplication::translate("StepExport", "Open CASCADE не смог записать файл STEP: %1")
                .arg(written ? reason : ScratchFailureReason());
    return false;
}

StepExportResult StepSolidsFileBytes(const Parameters& p, const QString& fileName, QByteArray& bytes, QString& error)
{
    FillFixedMaterials();
    STEPCAFControl_Controller::Init();
    // Open CASCADE reports its progress on the standard output; the program has no use for it.
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    Handle(TDocStd_Document) doc;
    try {
        doc = AssemblyDocument(TransducerParts(p));
    } catch (const PartFailure& failure) {
        error = QCoreApplication::translate("StepExport", "Open CASCADE не смог построить деталь «%1» (%2)")
                    .arg(QString::fromStdString(failure.name), QString::fromStdString(failure.reason));
        return StepExportResult::PartNotBuilt;
    }
    const bool made = StepBytes(doc, fileName, bytes, error);
    XCAFApp_Application::GetApplication()->Close(doc);
    return made ? StepExportResult::Written : StepExportResult::NotWritten;
}

}  // namespace

// The module's one entry: the program looks it up by name once it has loaded the module.
extern "C" Q_DECL_EXPORT const StepWriter* chord_step_writer()
{
    static const StepWriter writer{kStepWriterAbi, sizeof(Parameters), &StepSolidsFileBytes};
    return &writer;
}
