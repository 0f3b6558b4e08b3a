#include "SvgDrawing.h"

#include "SheetStyle.h"

#include "model/drawing/SheetGeometry.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

std::string Number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text(buffer);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

class SvgOut {
public:
    explicit SvgOut(double height) : height_(height) {}

    std::string Point(Point2 p) const { return Number(p.x) + "," + Number(height_ - p.y); }

    void Line(const SheetLine& line)
    {
        out += "<path d=\"M" + Point(line.a) + "L" + Point(line.b) + "\"" + StrokeAttributes(line.stroke) + "/>\n";
    }
    void Arc(const SheetArc& arc)
    {
        if (std::fabs(arc.sweepDegrees) >= 360) {
            out += "<circle cx=\"" + Number(arc.centre.x) + "\" cy=\"" + Number(height_ - arc.centre.y) + "\" r=\"" +
                Number(arc.radius) + "\"" + StrokeAttributes(arc.stroke) + "/>\n";
            return;
        }
        const Point2 a = arc.centre + arc.radius * Direction(arc.startDegrees);
        const Point2 b = arc.centre + arc.radius * Direction(arc.startDegrees + arc.sweepDegrees);
        // The page's y runs down: a counter-clockwise arc on the sheet is clockwise there.
        const bool large = std::fabs(arc.sweepDegrees) > 180;
        const bool sweep = arc.sweepDegrees < 0;
        out += "<path d=\"M" + Point(a) + "A" + Number(arc.radius) + "," + Number(arc.radius) + " 0 " +
            (large ? "1" : "0") + "," + (sweep ? "1" : "0") + " " + Point(b) + "\"" + StrokeAttributes(arc.stroke) +
            "/>\n";
    }
    void Arrow(const SheetArrow& arrow)
    {
        const auto c = arrow.Corners();
        out += "<path d=\"M" + Point(c[0]) + "L" + Point(c[1]) + "L" + Point(c[2]) + "Z\" fill=\"black\"/>\n";
    }
    void Text(const SheetText& text, const std::string& dimension = {})
    {
        const TextBox& box = text.box;
        const double angle = std::atan2(box.direction.y, box.direction.x) * 180 / std::numbers::pi;
        const std::string x = Number(box.origin.x), y = Number(height_ - box.origin.y);
        out += "<text x=\"" + x + "\" y=\"" + y + "\" font-size=\"" + Number(box.height / CapitalPerEm) +
            "\" textLength=\"" + Number(box.length) + "\" lengthAdjust=\"spacingAndGlyphs\"";
        if (std::fabs(angle) > 1e-9) out += " transform=\"rotate(" + Number(-angle) + " " + x + " " + y + ")\"";
        if (!dimension.empty()) out += " data-dimension=\"" + Escaped(dimension) + "\"";
        out += ">" + Escaped(text.text) + "</text>\n";
    }

    std::string out;

private:
    static std::string StrokeAttributes(Stroke stroke)
    {
        std::string a = " fill=\"none\" stroke=\"black\" stroke-width=\"" + Number(StrokeWidth(stroke)) + "\"";
        const std::vector<double> dashes = StrokeDashes(stroke);
        if (!dashes.empty()) {
            a += " stroke-dasharray=\"";
            for (std::size_t i = 0; i < dashes.size(); ++i) a += (i ? " " : "") + Number(dashes[i]);
            a += "\"";
        }
        return a;
    }

    double height_;
};

}  // namespace

std::string WriteSheetSvg(const Sheet& sheet, const std::string& title)
{
    SvgOut svg(sheet.height);
    svg.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
              "width=\"" +
        Number(sheet.width) + "mm\" height=\"" + Number(sheet.height) + "mm\" viewBox=\"0 0 " + Number(sheet.width) +
        " " + Number(sheet.height) + "\" stroke-linecap=\"round\">\n<title>" + Escaped(title) +
        "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n<g font-family=\"" + SheetFontFamily +
        ", Arial, sans-serif\" fill=\"black\">\n";
    for (const SheetLine& line : sheet.lines) svg.Line(line);
    for (const SheetArc& arc : sheet.arcs) svg.Arc(arc);
    for (const SheetText& text : sheet.texts) svg.Text(text);
    for (const SheetView& view : sheet.views) {
        svg.out += "<g id=\"" + Escaped(view.key) + "\">\n";
        for (const SheetLine& line : view.lines) svg.Line(line);
        for (const SheetArc& arc : view.arcs) svg.Arc(arc);
        for (const SheetText& text : view.texts) svg.Text(text);
        for (const SheetDimension& d : view.dimensions) {
            svg.out += "<g class=\"dimension\">\n";
            for (const SheetLine& line : d.lines) svg.Line(line);
            for (const SheetArc& arc : d.arcs) svg.Arc(arc);
            for (const SheetArrow& arrow : d.arrows) svg.Arrow(arrow);
            svg.Text(d.text, d.name);
            svg.out += "</g>\n";
        }
        svg.out += "</g>\n";
    }
    svg.out += "</g>\n</svg>\n";
    return svg.out;
}
