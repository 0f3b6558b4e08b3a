#include "DxfDrawing.h"

#include "model/drawing/SheetGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

std::string Number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    std::string text(buffer);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// The Windows-1251 byte of a character beyond ASCII: the drawing's texts are Russian, and R12
// text is in the code page the header names; 0 for a character it lacks.
unsigned char Cp1251(char32_t c)
{
    if (c >= U'\u0410' && c <= U'\u044F') return static_cast<unsigned char>(0xC0 + (c - U'\u0410'));
    switch (c) {
    case U'\u0401':
        return 0xA8;  // Ё
    case U'\u0451':
        return 0xB8;  // ё
    case U'\u00AB':
        return 0xAB;  // «
    case U'\u00BB':
        return 0xBB;  // »
    case U'\u2026':
        return 0x85;  // …
    case U'\u2116':
        return 0xB9;  // №
    case U'\u2013':
        return 0x96;
    case U'\u2014':
        return 0x97;
    case U'\u00A0':
        return 0xA0;
    }
    return 0;
}

// UTF-8 as R12 text: ASCII as it is, Ø, ° and ± by AutoCAD's codes, Cyrillic in Windows-1251,
// anything else as \U+XXXX.
std::string DxfText(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
        ++i;
        while (extra-- > 0 && i < utf8.size()) c = (c << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
        if (c == U'\u00D8') {
            out += "%%c";
        } else if (c == U'\u00B0') {
            out += "%%d";
        } else if (c == U'\u00B1') {
            out += "%%p";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (const unsigned char byte = Cp1251(c); byte != 0) {
            out += static_cast<char>(byte);
        } else if (c >= 0x80) {
            char code[16];
            std::snprintf(code, sizeof code, "\\U+%04X", static_cast<unsigned>(c));
            out += code;
        }
    }
    return out;
}

struct Layer {
    const char* name;
    int colour;
    const char* lineType;
};
constexpr Layer Layers[] = {
    {"OUTLINE", 7, "CONTINUOUS"},    {"THIN", 8, "CONTINUOUS"}, {"CENTER", 1, "CENTER"},    {"HIDDEN", 5, "HIDDEN"},
    {"DIMENSIONS", 3, "CONTINUOUS"}, {"TEXT", 7, "CONTINUOUS"}, {"TITLE", 7, "CONTINUOUS"},
};

const char* LayerOf(Stroke stroke)
{
    switch (stroke) {
    case Stroke::Outline:
    case Stroke::Frame:
        return "OUTLINE";
    case Stroke::Centre:
        return "CENTER";
    case Stroke::Hidden:
        return "HIDDEN";
    case Stroke::Thin:
        break;
    }
    return "THIN";
}

class DxfOut {
public:
    void Pair(int code, const std::string& value)
    {
        out += std::to_string(code);
        out += '\n';
        out += value;
        out += '\n';
    }
    void Pair(int code, double value) { Pair(code, Number(value)); }
    void Point(int code, Point2 p)
    {
        Pair(code, p.x);
        Pair(code + 10, p.y);
        Pair(code + 20, 0.0);
    }

    void Line(Point2 a, Point2 b, const char* layer)
    {
        Pair(0, "LINE");
        Pair(8, layer);
        Point(10, a);
        Point(11, b);
    }
    void Arc(Point2 centre, double radius, double start, double sweep, const char* layer)
    {
        if (std::fabs(sweep) >= 360) {
            Pair(0, "CIRCLE");
            Pair(8, layer);
            Point(10, centre);
            Pair(40, radius);
            return;
        }
        const double from = sweep >= 0 ? start : start + sweep;
        Pair(0, "ARC");
        Pair(8, layer);
        Point(10, centre);
        Pair(40, radius);
        Pair(50, from);
        Pair(51, from + std::fabs(sweep));
    }
    void Solid(const std::array<Point2, 3>& c, const char* layer)
    {
        Pair(0, "SOLID");
        Pair(8, layer);
        Point(10, c[0]);
        Point(11, c[1]);
        Point(12, c[2]);
        Point(13, c[2]);
    }
    // Fitted between the baseline's two ends, as the sheet has it.
    void Text(const std::string& text, Point2 origin, Point2 direction, double height, double length, const char* layer)
    {
        if (text.empty()) return;
        Pair(0, "TEXT");
        Pair(8, layer);
        Point(10, origin);
        Pair(40, height);
        Pair(1, DxfText(text));
        Pair(50, std::atan2(direction.y, direction.x) * 180 / std::numbers::pi);
        Pair(72, std::string("5"));
        Point(11, origin + length * direction);
    }

    std::string out;
};

}  // namespace

// A dimension as CAD keeps it: its lines, arrows and value in an anonymous block, and the
// DIMENSION entity that names the block, says what it measures and overrides the value's text.
struct DimensionBlock {
    std::string name;
    DxfOut entities;
};

std::string WriteSheetDxf(const Sheet& sheet)
{
    DxfOut dxf;
    std::vector<DimensionBlock> blocks;
    DxfOut model;
    dxf.Pair(0, "SECTION");
    dxf.Pair(2, "HEADER");
    dxf.Pair(9, "$ACADVER");
    dxf.Pair(1, "AC1009");
    dxf.Pair(9, "$DWGCODEPAGE");
    dxf.Pair(3, "ANSI_1251");
    dxf.Pair(9, "$INSUNITS");
    dxf.Pair(70, std::string("4"));  // millimetres
    dxf.Pair(0, "ENDSEC");

    dxf.Pair(0, "SECTION");
    dxf.Pair(2, "TABLES");
    dxf.Pair(0, "TABLE");
    dxf.Pair(2, "LTYPE");
    dxf.Pair(70, std::string("3"));
    struct LineType {
        const char* name;
        const char* description;
        std::vector<double> pattern;
    };
    const LineType types[] = {{"CONTINUOUS", "Solid line", {}},
                              {"CENTER", "Center ____ _ ____ _", {12, -2, 1, -2}},
                              {"HIDDEN", "Hidden __ __ __", {3, -1.5}}};
    for (const LineType& t : types) {
        dxf.Pair(0, "LTYPE");
        dxf.Pair(2, t.name);
        dxf.Pair(70, std::string("0"));
        dxf.Pair(3, t.description);
        dxf.Pair(72, std::string("65"));
        dxf.Pair(73, std::to_string(t.pattern.size()));
        double total = 0;
        for (const double d : t.pattern) total += std::fabs(d);
        dxf.Pair(40, total);
        for (const double d : t.pattern) dxf.Pair(49, d);
    }
    dxf.Pair(0, "ENDTAB");
    dxf.Pair(0, "TABLE");
    dxf.Pair(2, "LAYER");
    dxf.Pair(70, std::to_string(std::size(Layers)));
    for (const Layer& layer : Layers) {
        dxf.Pair(0, "LAYER");
        dxf.Pair(2, layer.name);
        dxf.Pair(70, std::string("0"));
        dxf.Pair(62, std::to_string(layer.colour));
        dxf.Pair(6, layer.lineType);
    }
    dxf.Pair(0, "ENDTAB");
    dxf.Pair(0, "TABLE");
    dxf.Pair(2, "STYLE");
    dxf.Pair(70, std::string("1"));
    dxf.Pair(0, "STYLE");
    dxf.Pair(2, "STANDARD");
    dxf.Pair(70, std::string("0"));
    dxf.Pair(40, 0.0);
    dxf.Pair(41, 1.0);
    dxf.Pair(50, 0.0);
    dxf.Pair(71, std::string("0"));
    dxf.Pair(42, 2.5);
    dxf.Pair(3, "txt");
    dxf.Pair(4, "");
    dxf.Pair(0, "ENDTAB");
    dxf.Pair(0, "TABLE");
    dxf.Pair(2, "DIMSTYLE");
    dxf.Pair(70, std::string("1"));
    dxf.Pair(0, "DIMSTYLE");
    dxf.Pair(2, "STANDARD");
    dxf.Pair(70, std::string("0"));
    dxf.Pair(0, "ENDTAB");
    dxf.Pair(0, "ENDSEC");

    // The views side by side at full size, 20 mm apart, their lowest points level.
    double x = 0, lowest = 0;
    for (const SheetView& view : sheet.views) {
        double x0 = 1e300, x1 = -1e300, y0 = 1e300;
        auto extend = [&](Point2 sheetPoint) {
            const Point2 q = view.ToLocal(sheetPoint);
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
        };
        for (const SheetLine& line : view.lines) {
            extend(line.a);
            extend(line.b);
        }
        for (const SheetDimension& d : view.dimensions) {
            for (const SheetLine& line : d.lines) {
                extend(line.a);
                extend(line.b);
            }
            for (const Point2 corner : d.text.box.Corners()) extend(corner);
        }
        if (x0 > x1) continue;
        const Point2 shift{x - x0, -y0};
        const auto at = [&](Point2 sheetPoint) { return view.ToLocal(sheetPoint) + shift; };
        const double k = 1 / view.scale;
        for (const SheetLine& line : view.lines) model.Line(at(line.a), at(line.b), LayerOf(line.stroke));
        for (const SheetArc& arc : view.arcs)
            model.Arc(at(arc.centre), arc.radius * k, arc.startDegrees, arc.sweepDegrees, LayerOf(arc.stroke));
        for (const SheetDimension& d : view.dimensions) {
            DimensionBlock block;
            block.name = "*D" + std::to_string(blocks.size() + 1);
            DxfOut& b = block.entities;
            for (const SheetLine& line : d.lines) b.Line(at(line.a), at(line.b), "DIMENSIONS");
            for (const SheetArc& arc : d.arcs)
                b.Arc(at(arc.centre), arc.radius * k, arc.startDegrees, arc.sweepDegrees, "DIMENSIONS");
            for (const SheetArrow& arrow : d.arrows) {
                const auto c = arrow.Corners();
                b.Solid({at(c[0]), at(c[1]), at(c[2])}, "DIMENSIONS");
            }
            const TextBox& box = d.text.box;
            b.Text(d.text.text, at(box.origin), box.direction, box.height * k, box.length * k, "DIMENSIONS");
            blocks.push_back(std::move(block));

            model.Pair(0, "DIMENSION");
            model.Pair(8, "DIMENSIONS");
            model.Pair(2, blocks.back().name);
            model.Pair(3, "STANDARD");
            model.Pair(1, DxfText(d.text.text));
            model.Point(11, at(BoxCentre(box)));
            if (d.kind == DimensionKind::Angle) {
                // Angular by three points: the arc's place, a point on each leg, the vertex.
                model.Point(10, at(d.arrows[1].tip));
                model.Pair(70, std::string("5"));
                model.Point(13, at(d.first));
                model.Point(14, at(d.second));
                model.Point(15, at(d.vertex));
            } else {
                // Linear, along the dimension line: the line's place and the two points measured.
                model.Point(10, at(d.arrows[1].tip));
                model.Pair(70, std::string("0"));
                model.Point(13, at(d.first));
                model.Point(14, at(d.second));
                model.Pair(50, std::atan2(d.along.y, d.along.x) * 180 / std::numbers::pi);
            }
        }
        // The title (and the view's own scale) under the view, at its size on paper.
        double y = -10 * k;
        for (const SheetText& text : view.texts) {
            model.Text(text.text, {x, y}, {1, 0}, text.box.height * k, text.box.length * k, "TEXT");
            y -= 2 * text.box.height * k;
        }
        lowest = std::min(lowest, y);
        x += (x1 - x0) + 20;
    }
    // The title block's fields, as the sheet has them at its scale, under the views.
    if (!sheet.views.empty()) {
        const double k = 1 / sheet.views.front().scale;
        const Point2 shift{-20 * k, lowest - 10 - (sheet.height - 20) * k};
        for (const SheetLine& line : sheet.lines) model.Line(k * line.a + shift, k * line.b + shift, "TITLE");
        for (const SheetArc& arc : sheet.arcs)
            model.Arc(k * arc.centre + shift, arc.radius * k, arc.startDegrees, arc.sweepDegrees, "TITLE");
        for (const SheetText& text : sheet.texts)
            model.Text(text.text, k * text.box.origin + shift, text.box.direction, text.box.height * k,
                       text.box.length * k, "TITLE");
    }
    dxf.Pair(0, "SECTION");
    dxf.Pair(2, "BLOCKS");
    for (const DimensionBlock& block : blocks) {
        dxf.Pair(0, "BLOCK");
        dxf.Pair(8, "DIMENSIONS");
        dxf.Pair(2, block.name);
        dxf.Pair(70, std::string("1"));  // anonymous
        dxf.Point(10, {0, 0});
        dxf.Pair(3, block.name);
        dxf.out += block.entities.out;
        dxf.Pair(0, "ENDBLK");
        dxf.Pair(8, "DIMENSIONS");
    }
    dxf.Pair(0, "ENDSEC");
    dxf.Pair(0, "SECTION");
    dxf.Pair(2, "ENTITIES");
    dxf.out += model.out;
    dxf.Pair(0, "ENDSEC");
    dxf.Pair(0, "EOF");
    return dxf.out;
}
