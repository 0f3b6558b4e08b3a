// The drawing's sheet: what each dimension states against the design's own figures and against
// the lines it is drawn with, and the layout's promise that no text meets a line or another text.
#include "drawing/SvgDrawing.h"

#include "model/PathReport.h"
#include "model/ProjectInputs.h"
#include "model/SoundingPath.h"
#include "model/drawing/DimensionLayout.h"
#include "model/drawing/DrawingSheet.h"
#include "model/drawing/SheetGeometry.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct Design {
    const char* name;
    std::function<void(ProjectInputs&)> change;
};

// The designs the drawing must lay out cleanly: the start project, a DN150 steel pipe with the
// chord and focus the editor recommends (mid-wall), a thick-walled PVC pipe and a tiny pipe.
const std::vector<Design>& Designs()
{
    static const std::vector<Design> designs{
        {"the start project", [](ProjectInputs&) {}},
        {"DN150 steel 168.3x7.11, mid-wall",
         [](ProjectInputs& in) {
             in.SetNumber(Input::DPipe, 168.3);
             in.SetNumber(Input::HPipe, 7.11);
             const RecommendedGeometry g = RecommendedChordAndShift(168.3f / 2, 168.3f / 2 - 7.11f);
             in.SetNumber(Input::ChordLength, *g.ChordLength);
             in.SetNumber(Input::ShiftFocus, g.ShiftFocus);
             in.SetNumber(Input::MDistance, 30);
         }},
        {"PVC 110x17.1",
         [](ProjectInputs& in) {
             in.SetNumber(Input::DPipe, 110);
             in.SetNumber(Input::HPipe, 17.1);
             in.SetNumber(Input::CLPipe, 2380);
             in.SetNumber(Input::CTPipe, 1060);
             in.SetNumber(Input::ChordLength, 80);
             in.SetNumber(Input::ShiftFocus, 45);
             in.SetNumber(Input::MDistance, 20);
             in.SetNumber(Input::ReflectorKind, 2);
         }},
        {"a tiny 10 mm pipe",
         [](ProjectInputs& in) {
             in.SetNumber(Input::DPipe, 10);
             in.SetNumber(Input::HPipe, 2);
             in.SetNumber(Input::ChordLength, 6);
             in.SetNumber(Input::ShiftFocus, 4);
             in.SetNumber(Input::MDistance, 5);
             in.SetNumber(Input::WLength, 4);
             in.SetNumber(Input::WDiameter, 2);
             in.SetNumber(Input::WDDiameter, 3);
             in.SetNumber(Input::WDLength, 1);
             in.SetNumber(Input::PEPDiameter, 3);
             in.SetNumber(Input::ReflDiameter, 0.5);
             in.SetNumber(Input::ReflLength, 0.5);
             in.SetNumber(Input::ReflectorKind, 3);
         }},
    };
    return designs;
}

Parameters StoreOf(const Design& design)
{
    ProjectInputs inputs;
    design.change(inputs);
    Parameters p;
    DeriveStore(inputs, p);
    return p;
}

ProjectDocument SomeDocument()
{
    ProjectDocument d;
    d.title = "Преобразователь хордовый ПХ-150";
    d.number = "АБВГ.123456.001";
    d.revision = "2";
    d.designed = "Иванов";
    d.checked = "Петров";
    d.approved = "Сидоров";
    d.customer = "Заказчик";
    d.issued = "2026-12-18";
    d.notes = "Отверстие отражателя сверлить после приварки.\nКромки притупить 0,5.";
    return d;
}

// Each figure the drawing states, as the design has it.
std::map<std::string, double> Figures(const Parameters& p)
{
    const PathReport r = MakePathReport(p);
    const double piezoX = (double(p.WaveguideBaseEnd.x) + p.PiezoEnd.x) / 2;
    return {
        {"D", 2.0 * p.RPipe},
        {"Wall", double(p.RPipe) - p.RPipeIn},
        {"ChordLength", 2.0 * p.PathScalars.HalfChord},
        {"ChordHeight", p.PathScalars.ChordHeight},
        {"ShiftFocus", p.ShiftFocus},
        {"I", r.IncidenceAngle},
        {"W", r.RefractionAngle},
        {"WLength", p.WLength},
        {"WDiameter", p.WDiameter},
        {"WDDiameter", p.WDDiameter},
        {"WDLength", p.WDLength},
        {"PEPDiameter", p.PEPDiameter},
        {"PEPLength", p.PEPLength},
        {"M", p.MDistance},
        {"PiezoTwinDistance", 2 * std::fabs(piezoX)},
        {"ULength", p.ULength},
        {"UZShift", p.UZShift},
        {"ReflDiameter", p.ReflDiameter},
        {"ReflLength", p.ReflLength},
        {"FocusDepth", double(p.RPipe) - p.ShiftFocus},
        {"HoleAngle", std::atan2(std::fabs(p.ReflectorDir.y), std::fabs(p.ReflectorDir.z)) * 180 / std::numbers::pi},
    };
}

// The number a value's text states: its sign (Ø, °) and the decimal mark taken off.
double Stated(std::string text, const std::string& mark)
{
    for (const std::string& sign : {std::string("\u00D8"), std::string("\u00B0")})
        if (const auto at = text.find(sign); at != std::string::npos) text.erase(at, sign.size());
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), ".");
    return std::stod(text);
}

struct Placed {
    std::string what;
    TextBox box;
    bool value = false;  // a dimension's
};

std::vector<Placed> AllTexts(const Sheet& sheet)
{
    std::vector<Placed> texts;
    for (const SheetText& t : sheet.texts) texts.push_back({"sheet: " + t.text, t.box});
    for (const SheetView& v : sheet.views) {
        for (const SheetText& t : v.texts) texts.push_back({v.key + ": " + t.text, t.box});
        for (const SheetDimension& d : v.dimensions)
            texts.push_back({v.key + " " + d.name + ": " + d.text.text, d.text.box, true});
    }
    return texts;
}

struct Drawn {
    std::string what;
    std::vector<Point2> points;  // a chain
};

std::vector<Drawn> AllLines(const Sheet& sheet)
{
    std::vector<Drawn> lines;
    for (const SheetLine& l : sheet.lines) lines.push_back({"sheet line", {l.a, l.b}});
    for (const SheetArc& a : sheet.arcs) lines.push_back({"sheet arc", ArcPoints(a)});
    for (const SheetView& v : sheet.views) {
        for (const SheetLine& l : v.lines) lines.push_back({v.key + " line", {l.a, l.b}});
        for (const SheetArc& a : v.arcs) lines.push_back({v.key + " arc", ArcPoints(a)});
        for (const SheetDimension& d : v.dimensions) {
            for (const SheetLine& l : d.lines) lines.push_back({v.key + " " + d.name + " line", {l.a, l.b}});
            for (const SheetArc& a : d.arcs) lines.push_back({v.key + " " + d.name + " arc", ArcPoints(a)});
            for (const SheetArrow& a : d.arrows) {
                const auto c = a.Corners();
                lines.push_back({v.key + " " + d.name + " arrow", {c[0], c[1], c[2], c[0]}});
            }
        }
    }
    return lines;
}

TEST(DrawingSheet, EveryDimensionStatesTheDesignsFigureAndIsDrawnToIt)
{
    const std::set<std::string> always{"D",          "Wall",        "ChordLength", "ChordHeight", "ShiftFocus",
                                       "I",          "W",           "WLength",     "WDiameter",   "WDDiameter",
                                       "WDLength",   "PEPDiameter", "PEPLength",   "M",           "ReflDiameter",
                                       "ReflLength", "FocusDepth"};
    for (const Design& design : Designs()) {
        SCOPED_TRACE(design.name);
        const Parameters p = StoreOf(design);
        const std::map<std::string, double> figures = Figures(p);
        for (const std::string mark : {".", ","}) {
            const Sheet sheet = MakeDrawingSheet(p, SomeDocument(), {PageSize::A3, mark});
            std::set<std::string> seen;
            for (const SheetView& view : sheet.views) {
                for (const SheetDimension& d : view.dimensions) {
                    SCOPED_TRACE(d.name + " = " + d.text.text);
                    seen.insert(d.name);
                    ASSERT_TRUE(figures.contains(d.name));
                    const double step = std::pow(10.0, -d.decimals);
                    EXPECT_NEAR(Stated(d.text.text, mark), figures.at(d.name), step / 2 + 1e-9);
                    EXPECT_NEAR(d.value, figures.at(d.name), 1e-4);
                    if (mark == ".") {
                        EXPECT_EQ(d.text.text.find(','), std::string::npos);
                    }
                    // The arrows' tips stand as far apart as the part measures, at the view's scale.
                    ASSERT_EQ(d.arrows.size(), 2u);
                    const Point2 a = d.arrows[0].tip, b = d.arrows[1].tip;
                    if (d.kind == DimensionKind::Angle) {
                        const Point2 c = d.arcs.at(0).centre;
                        const double angle = std::acos(std::clamp(Dot(Unit(a - c), Unit(b - c)), -1.0, 1.0));
                        EXPECT_NEAR(angle * 180 / std::numbers::pi, d.value, 1e-5);
                    } else {
                        EXPECT_NEAR(Length(b - a) / view.scale, d.value, 1e-6);
                    }
                }
            }
            for (const std::string& name : always) EXPECT_TRUE(seen.contains(name)) << name;
        }
    }
}

TEST(DrawingSheet, NoTextMeetsALineOrAnotherTextAndAllStaysInTheFrame)
{
    for (const Design& design : Designs()) {
        for (const PageSize page : {PageSize::A3, PageSize::A4}) {
            SCOPED_TRACE(std::string(design.name) + (page == PageSize::A3 ? " A3" : " A4"));
            const Sheet sheet = MakeDrawingSheet(StoreOf(design), SomeDocument(), {page, ","});
            const std::vector<Placed> texts = AllTexts(sheet);
            const std::vector<Drawn> lines = AllLines(sheet);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                // A value keeps a millimetre at least from any other text: abutting, "0,4" and "4"
                // would read "0,44". The title block's labels and values and the notes' lines
                // stand close by design.
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    const double gap = texts[i].value || texts[j].value ? 1 : 0;
                    EXPECT_FALSE(BoxesOverlap(Grown(texts[i].box, gap), texts[j].box))
                        << texts[i].what << " / " << texts[j].what;
                }
                for (const Drawn& line : lines)
                    for (std::size_t k = 1; k < line.points.size(); ++k)
                        if (SegmentMeetsBox(line.points[k - 1], line.points[k], texts[i].box)) {
                            ADD_FAILURE() << texts[i].what << " crosses " << line.what;
                            break;
                        }
                for (const Point2 c : texts[i].box.Corners()) {
                    EXPECT_GT(c.x, 20) << texts[i].what;
                    EXPECT_LT(c.x, sheet.width - 10) << texts[i].what;
                    EXPECT_GT(c.y, 10) << texts[i].what;
                    EXPECT_LT(c.y, sheet.height - 10) << texts[i].what;
                }
            }
        }
    }
}

TEST(DrawingSheet, TheTitleBlockCarriesTheDocumentAndTheScale)
{
    const Parameters p = StoreOf(Designs()[1]);
    const Sheet sheet = MakeDrawingSheet(p, SomeDocument(), {PageSize::A3, ","});
    std::set<std::string> texts;
    for (const SheetText& t : sheet.texts) texts.insert(t.text);
    const ProjectDocument d = SomeDocument();
    for (const std::string& field : {d.title, d.number, d.revision, d.designed, d.checked, d.approved, d.customer,
                                     d.issued, std::string("1/1"), std::string("A3"), sheet.scaleText})
        EXPECT_TRUE(texts.contains(field)) << field;
    // A pipe of 168 mm does not fit an A3 view at full size: a standard reduction.
    EXPECT_EQ(sheet.scaleText.rfind("1:", 0), 0u) << sheet.scaleText;
    // A view at a scale of its own says so under its title.
    for (const SheetView& v : sheet.views) {
        if (ScaleText(v.scale, ",") == sheet.scaleText) continue;
        bool written = false;
        for (const SheetText& t : v.texts) written = written || t.text.ends_with(" " + ScaleText(v.scale, ","));
        EXPECT_TRUE(written) << v.key;
    }
}

TEST(DrawingSheet, ADesignWithNoPathSaysSoAboveTheTitleBlock)
{
    const auto warned = [](const Sheet& sheet) {
        for (const SheetText& t : sheet.texts)
            if (t.text.starts_with("Путь звука не существует:")) return true;
        return false;
    };
    EXPECT_FALSE(warned(MakeDrawingSheet(StoreOf(Designs()[0]), {}, {})));
    ProjectInputs inputs;
    inputs.SetNumber(Input::ShiftFocus, 30);  // beyond the 24 mm outer radius
    Parameters p;
    DeriveStore(inputs, p);
    ASSERT_FALSE(p.PathValid);
    EXPECT_TRUE(warned(MakeDrawingSheet(p, {}, {})));
}

TEST(DrawingSheet, ATitleTooLongForItsFieldIsCutNotSpilled)
{
    ProjectDocument d = SomeDocument();
    d.title = std::string(300, 'W');
    const Sheet sheet = MakeDrawingSheet(StoreOf(Designs()[0]), d, {});
    bool found = false;
    for (const SheetText& t : sheet.texts)
        if (t.text.starts_with("WWW")) {
            found = true;
            EXPECT_TRUE(t.text.ends_with("\u2026"));
            EXPECT_LT(t.box.origin.x + t.box.length, sheet.width - 10);
        }
    EXPECT_TRUE(found);
}

TEST(DrawingNumbers, ScalesAndValuesAreWrittenAsADraftsmanWritesThem)
{
    const struct {
        double value;
        int decimals;
        const char* mark;
        const char* text;
    } values[] = {{48, 2, ",", "48"},    {6.5, 2, ",", "6,5"},     {16.912, 2, ",", "16,91"}, {0.4, 2, ".", "0.4"},
                  {-0.001, 2, ",", "0"}, {38.249, 1, ",", "38,2"}, {40.0, 1, ",", "40"}};
    for (const auto& v : values) EXPECT_EQ(DrawingNumber(v.value, v.decimals, v.mark), v.text) << v.value;
    EXPECT_EQ(ScaleText(1, ","), "1:1");
    EXPECT_EQ(ScaleText(2, ","), "2:1");
    EXPECT_EQ(ScaleText(0.4, ","), "1:2,5");
    EXPECT_EQ(ScaleText(0.1, "."), "1:10");
}

TEST(DimensionLayout, ADimensionMovesOutwardUntilItsValueIsClear)
{
    // A dimension of 40 mm whose first place puts its value across a line drawn above it.
    SheetObstacles obstacles;
    const Point2 blockerA{100, 109}, blockerB{160, 109};
    obstacles.AddLine(blockerA, blockerB);
    LengthRequest request{"L", DimensionKind::Length, 40, 0, "40", {110, 100}, {150, 100}, {0, 1}, 6};
    const SheetDimension d = PlaceLength(request, obstacles);
    EXPECT_FALSE(SegmentMeetsBox(blockerA, blockerB, d.text.box));
    // Still measured between the same points: the arrows 40 apart, the extension lines upright.
    EXPECT_NEAR(Length(d.arrows[1].tip - d.arrows[0].tip), 40, 1e-9);
    EXPECT_GT(d.arrows[0].tip.y, 109);
    // The next dimension keeps clear of this one's value.
    LengthRequest second = request;
    second.name = "L2";
    const SheetDimension e = PlaceLength(second, obstacles);
    EXPECT_FALSE(BoxesOverlap(d.text.box, e.text.box));
    for (const SheetLine& line : e.lines) EXPECT_FALSE(SegmentMeetsBox(line.a, line.b, d.text.box));
}

TEST(DimensionLayout, AValueTooLongForItsLengthGoesOutsideWithTheArrows)
{
    SheetObstacles obstacles;
    LengthRequest request{"T", DimensionKind::Length, 0.4, 1, "0,4", {100, 100}, {100.8, 100}, {0, 1}, 6};
    const SheetDimension d = PlaceLength(request, obstacles);
    const Point2 centre = BoxCentre(d.text.box);
    EXPECT_TRUE(centre.x > 100.8 || centre.x < 100) << centre.x;
    // Arrows point inward from outside.
    EXPECT_GT(d.arrows[0].direction.x, 0);
    EXPECT_LT(d.arrows[1].direction.x, 0);
}

TEST(DrawingSvg, EachValueIsWrittenWithItsDimensionsName)
{
    const Parameters p = StoreOf(Designs()[0]);
    const Sheet sheet = MakeDrawingSheet(p, SomeDocument(), {PageSize::A3, ","});
    const std::string svg = WriteSheetSvg(sheet, "x & y");
    const std::regex value(R"re(<text [^>]*data-dimension="([A-Za-z]+)"[^>]*>([^<]*)</text>)re");
    const std::map<std::string, double> figures = Figures(p);
    std::size_t count = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), value); it != std::sregex_iterator(); ++it, ++count) {
        const std::string text = (*it)[2].str();
        SCOPED_TRACE((*it)[1].str() + " = " + text);
        const auto mark = text.find(',');
        const auto end = text.find_first_not_of("0123456789", mark + 1);
        const int decimals =
            mark == std::string::npos ? 0 : int((end == std::string::npos ? text.size() : end) - mark - 1);
        EXPECT_NEAR(Stated(text, ","), figures.at((*it)[1].str()), std::pow(10.0, -decimals) / 2 + 1e-9);
    }
    std::size_t dimensions = 0;
    for (const SheetView& v : sheet.views) dimensions += v.dimensions.size();
    EXPECT_EQ(count, dimensions);
    EXPECT_NE(svg.find("<title>x &amp; y</title>"), std::string::npos);
}

}  // namespace
