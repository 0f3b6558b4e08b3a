#include "DrawingSheet.h"

#include "DimensionLayout.h"
#include "DrawingViews.h"
#include "SheetGeometry.h"

#include "model/PathReport.h"
#include "model/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double Width() const { return x1 - x0; }
    double Height() const { return y1 - y0; }
};

// ISO 5457: a 20 mm filing margin on the left, 10 mm elsewhere; ISO 7200: the title block at
// most 180 mm wide in the lower right corner.
constexpr double FilingMargin = 20, Margin = 10;
constexpr double BlockWidth = 180, BlockHeight = 40;
constexpr double TitleHeight = 5, LabelHeight = 1.8, ValueHeight = 3.5;
constexpr double NoteHeight = 3.5, NoteSpacing = 6;
constexpr double DimensionRoom = 15;  // kept around a view's geometry for its dimensions
constexpr double TitleBand = 13;  // a view's title and scale above it
constexpr double HatchSpacing = 2;  // section hatching, ISO 128-50

std::size_t CodePointEnd(const std::string& text, std::size_t count)
{
    std::size_t i = 0;
    for (std::size_t n = 0; i < text.size() && n < count; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

std::size_t CodePoints(const std::string& text)
{
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The text as it fits in `width` at most `height` high: smaller down to the label's size, then
// cut with "…".
std::pair<std::string, double> Fitted(std::string text, double width, double height)
{
    for (double h = height; h >= LabelHeight - 1e-9; h -= 0.25)
        if (TextLength(text, h) <= width) return {text, h};
    const std::string ellipsis = "\u2026";
    for (std::size_t n = CodePoints(text); n > 0; --n) {
        std::string cut = text.substr(0, CodePointEnd(text, n - 1)) + ellipsis;
        if (TextLength(cut, LabelHeight) <= width) return {cut, LabelHeight};
    }
    return {std::string(), LabelHeight};
}

// Words of the text in lines no longer than `width` at `height`; a word longer than a line is
// cut where it must be.
std::vector<std::string> Wrapped(const std::string& paragraph, double width, double height)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (TextLength(joined, height) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        while (TextLength(word, height) > width && CodePoints(word) > 1) {
            std::size_t n = CodePoints(word);
            while (n > 1 && TextLength(word.substr(0, CodePointEnd(word, n)), height) > width) --n;
            lines.push_back(word.substr(0, CodePointEnd(word, n)));
            word = word.substr(CodePointEnd(word, n));
        }
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Control characters a file may hold do not belong on a drawing: each becomes a space.
std::string Printable(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return text;
}

class SheetBuilder {
public:
    explicit SheetBuilder(Sheet& sheet) : sheet_(sheet) {}

    void Line(Point2 a, Point2 b, Stroke stroke)
    {
        sheet_.lines.push_back({a, b, stroke});
        obstacles.AddLine(a, b);
    }
    void Box(const Rect& r, Stroke stroke)
    {
        Line({r.x0, r.y0}, {r.x1, r.y0}, stroke);
        Line({r.x1, r.y0}, {r.x1, r.y1}, stroke);
        Line({r.x1, r.y1}, {r.x0, r.y1}, stroke);
        Line({r.x0, r.y1}, {r.x0, r.y0}, stroke);
    }
    void Text(const std::string& text, Point2 origin, double height)
    {
        if (text.empty()) return;
        const TextBox box = MakeTextBox(origin, {1, 0}, height, text);
        sheet_.texts.push_back({text, box});
        obstacles.AddText(box);
    }
    // A field of the title block: its label small at the top, its value below.
    void Field(const Rect& cell, const std::string& label, const std::string& value, double height = ValueHeight)
    {
        Box(cell, Stroke::Thin);
        Text(label, {cell.x0 + 1, cell.y1 - 1 - 1.2 * LabelHeight}, LabelHeight);
        const double room = cell.Height() - 2.5 - 1.5 * LabelHeight;
        const auto [text, h] = Fitted(Printable(value), cell.Width() - 3, std::min(height, room / 1.5));
        Text(text, {cell.x0 + 1.5, cell.y0 + 0.3 * h + (room - 1.5 * h) / 2 + 0.7}, h);
    }

    SheetObstacles obstacles;

private:
    Sheet& sheet_;
};

// First-angle projection (ISO 5456-2): the cone's side view, its end view to the right.
void ProjectionSymbol(Sheet& sheet, SheetObstacles& obstacles, Point2 at)
{
    const double h = 3.2;
    auto line = [&](Point2 a, Point2 b, Stroke stroke) {
        sheet.lines.push_back({at + a, at + b, stroke});
        obstacles.AddLine(at + a, at + b);
    };
    line({0, h * 0.25}, {0, h * 0.75}, Stroke::Thin);
    line({0, h * 0.75}, {h * 1.2, h}, Stroke::Thin);
    line({h * 1.2, h}, {h * 1.2, 0}, Stroke::Thin);
    line({h * 1.2, 0}, {0, h * 0.25}, Stroke::Thin);
    line({-0.6, h / 2}, {h * 1.2 + 0.6, h / 2}, Stroke::Centre);
    const Point2 c{h * 2.6, h / 2};
    for (const double radius : {h / 2, h / 4}) {
        const SheetArc arc{at + c, radius, 0, 360, Stroke::Thin};
        sheet.arcs.push_back(arc);
        obstacles.AddArc(arc);
    }
    line({c.x - h / 2 - 0.6, c.y}, {c.x + h / 2 + 0.6, c.y}, Stroke::Centre);
    line({c.x, c.y - h / 2 - 0.6}, {c.x, c.y + h / 2 + 0.6}, Stroke::Centre);
}

// The largest standard scale at which `plan` fits in `room`.
double FittingScale(const ViewPlan& plan, double width, double height)
{
    const double w = plan.high.x - plan.low.x, h = plan.high.y - plan.low.y;
    for (const double scale : StandardScales())
        if (w * scale <= width && h * scale <= height) return scale;
    return StandardScales().back();
}

}  // namespace

Sheet RecordPageStrip(const ProjectDocument& document, int page, int pages)
{
    Sheet sheet;
    sheet.width = 210;
    sheet.height = 297;
    sheet.page = PageSize::A4;
    SheetBuilder s(sheet);
    // Under the text, inside the page's margins: 180 mm wide, 12 high, 8 above the edge.
    const double x = 15, y = 8, h = 12;
    s.Field({x, y, x + 55, y + h}, translate("Drawing", "Обозначение"), document.number);
    s.Field({x + 55, y, x + 70, y + h}, translate("Drawing", "Изм."), document.revision);
    s.Field({x + 70, y, x + 160, y + h}, translate("Drawing", "Наименование"), document.title);
    s.Field({x + 160, y, x + 180, y + h}, translate("Drawing", "Лист"),
            std::to_string(page) + "/" + std::to_string(pages));
    s.Box({x, y, x + 180, y + h}, Stroke::Frame);
    return sheet;
}

const std::vector<double>& StandardScales()
{
    static const std::vector<double> scales{50,       20,       10,       5,        4,         2.5,
                                            2,        1,        1 / 2.0,  1 / 2.5,  1 / 4.0,   1 / 5.0,
                                            1 / 10.0, 1 / 20.0, 1 / 25.0, 1 / 50.0, 1 / 100.0, 1 / 200.0};
    return scales;
}

std::string DrawingNumber(double value, int maxDecimals, const std::string& decimalPoint, int* decimals)
{
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, maxDecimals);
    std::string text = error == std::errc{} ? std::string(buffer, end) : std::string("?");
    int shown = maxDecimals;
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
            --shown;
        }
        if (text.back() == '.')
            text.pop_back();
        else
            text.replace(dot, 1, decimalPoint);
    }
    if (text == "-0") text = "0";
    if (decimals) *decimals = std::max(shown, 0);
    return text;
}

std::string ScaleText(double scale, const std::string& decimalPoint)
{
    if (scale >= 1) return DrawingNumber(scale, 1, decimalPoint) + ":1";
    return "1:" + DrawingNumber(1 / scale, 1, decimalPoint);
}

Sheet MakeDrawingSheet(const Parameters& p, const ProjectDocument& document, const SheetOptions& options)
{
    Sheet sheet;
    sheet.page = options.page;
    sheet.width = options.page == PageSize::A3 ? 420 : 297;
    sheet.height = options.page == PageSize::A3 ? 297 : 210;
    SheetBuilder s(sheet);
    const std::string& mark = options.decimalPoint;
    const NumberWriter number = [&](double value, int maxDecimals) {
        ValueText v;
        v.text = DrawingNumber(value, maxDecimals, mark, &v.decimals);
        return v;
    };

    const Rect frame{FilingMargin, Margin, sheet.width - Margin, sheet.height - Margin};
    s.Box(frame, Stroke::Frame);
    s.obstacles.SetTextArea({frame.x0 + 1, frame.y0 + 1}, {frame.x1 - 1, frame.y1 - 1});

    // The views and their scales, to be written in the title block.
    const bool haveHole = !HoleView(p, 1, number).lines.empty();
    const std::string notes = Printable(document.notes);
    std::vector<std::string> noteLines;
    {
        // A design with no path is no design to build: the sheet says so first, with why.
        if (!p.PathValid) {
            std::string warning = translate("Drawing", "Путь звука не существует:");
            const PathReport report = MakePathReport(p);
            for (std::size_t i = 0; i < report.Faults.size(); ++i)
                warning += (i ? "; " : " ") + PathFaultText(report.Faults[i]);
            for (const std::string& line : Wrapped(warning, BlockWidth - 2, NoteHeight)) noteLines.push_back(line);
        }
        std::size_t start = 0;
        while (start <= document.notes.size()) {
            std::size_t end = document.notes.find('\n', start);
            if (end == std::string::npos) end = document.notes.size();
            for (const std::string& line :
                 Wrapped(Printable(document.notes.substr(start, end - start)), BlockWidth - 2, NoteHeight))
                noteLines.push_back(line);
            start = end + 1;
        }
    }
    const double notesHeight = noteLines.empty() ? 0 : (noteLines.size() + 1) * NoteSpacing + 2;
    const Rect block{frame.x1 - BlockWidth, frame.y0, frame.x1, frame.y0 + BlockHeight};
    // On A3 the two views at the sheet's scale share the upper row and the two with scales of
    // their own stand below, left of the title block and the notes. A4 leaves too little room
    // there for two: the section in the plane of incidence joins the upper row.
    const double bottomTop = std::max(frame.y0 + 0.42 * frame.Height(),
                                      std::min(block.y1 + notesHeight + 2, frame.y0 + 0.7 * frame.Height()));
    const double lowWidth = block.x0 - frame.x0;
    Rect sectionCell, planCell, incidenceCell, holeCell;
    if (options.page == PageSize::A3) {
        sectionCell = {frame.x0, bottomTop, frame.x0 + 0.4 * frame.Width(), frame.y1};
        planCell = {sectionCell.x1, bottomTop, frame.x1, frame.y1};
        incidenceCell = {frame.x0, frame.y0, haveHole ? frame.x0 + 0.62 * lowWidth : block.x0, bottomTop};
        holeCell = {incidenceCell.x1, frame.y0, block.x0, bottomTop};
    } else {
        sectionCell = {frame.x0, bottomTop, frame.x0 + 0.32 * frame.Width(), frame.y1};
        incidenceCell = {sectionCell.x1, bottomTop, sectionCell.x1 + 0.32 * frame.Width(), frame.y1};
        planCell = {incidenceCell.x1, bottomTop, frame.x1, frame.y1};
        holeCell = {frame.x0, frame.y0, block.x0, bottomTop};
    }

    struct Placed {
        ViewPlan (*make)(const Parameters&, double, const NumberWriter&);
        Rect cell;
        bool sheetScale;
    };
    std::vector<Placed> placed{
        {SectionView, sectionCell, true}, {IncidenceView, incidenceCell, false}, {PlanView, planCell, true}};
    if (haveHole) placed.push_back({HoleView, holeCell, false});
    auto room = [](const Rect& cell) {
        return std::pair{cell.Width() - 2 * DimensionRoom, cell.Height() - TitleBand - 2 * DimensionRoom};
    };
    std::vector<double> scales;
    double sheetScale = StandardScales().front();
    for (const Placed& view : placed) {
        const auto [w, h] = room(view.cell);
        scales.push_back(FittingScale(view.make(p, 1, number), w, h));
        if (view.sheetScale) sheetScale = std::min(sheetScale, scales.back());
    }
    sheet.scaleText = ScaleText(sheetScale, mark);

    // The title block and the notes above it.
    {
        const double left = 62, label = 22, row = BlockHeight / 5;
        const std::pair<const char*, const std::string*> people[] = {
            {TRANSLATE_LATER("Drawing", "Заказчик"), &document.customer},
            {TRANSLATE_LATER("Drawing", "Разраб."), &document.designed},
            {TRANSLATE_LATER("Drawing", "Пров."), &document.checked},
            {TRANSLATE_LATER("Drawing", "Утв."), &document.approved},
            {TRANSLATE_LATER("Drawing", "Дата выпуска"), &document.issued},
        };
        for (int i = 0; i < 5; ++i) {
            const double top = block.y1 - i * row;
            const Rect labelCell{block.x0, top - row, block.x0 + label, top};
            s.Box(labelCell, Stroke::Thin);
            const auto [text, h] = Fitted(translate("Drawing", people[i].first), label - 2, 2.5);
            s.Text(text, {labelCell.x0 + 1, labelCell.y0 + (row - h) / 2}, h);
            const Rect valueCell{labelCell.x1, top - row, block.x0 + left, top};
            s.Box(valueCell, Stroke::Thin);
            const auto [value, vh] = Fitted(Printable(*people[i].second), valueCell.Width() - 2, 2.5);
            s.Text(value, {valueCell.x0 + 1, valueCell.y0 + (row - vh) / 2}, vh);
        }
        const double x = block.x0 + left;
        s.Field({x, block.y0 + 24, block.x1, block.y1}, translate("Drawing", "Наименование"), document.title,
                TitleHeight);
        s.Field({x, block.y0 + 12, x + 78, block.y0 + 24}, translate("Drawing", "Обозначение"), document.number,
                TitleHeight);
        s.Field({x + 78, block.y0 + 12, x + 98, block.y0 + 24}, translate("Drawing", "Изм."), document.revision);
        s.Field({x + 98, block.y0 + 12, block.x1, block.y0 + 24}, translate("Drawing", "Лист"), options.sheetNumber);
        s.Field({x, block.y0, x + 30, block.y0 + 12}, translate("Drawing", "Масштаб"), sheet.scaleText);
        s.Field({x + 30, block.y0, x + 58, block.y0 + 12}, translate("Drawing", "Единицы"), translate("Drawing", "мм"));
        s.Field({x + 58, block.y0, x + 88, block.y0 + 12}, translate("Drawing", "Проекция"), "");
        ProjectionSymbol(sheet, s.obstacles, {x + 62, block.y0 + 2});
        s.Field({x + 88, block.y0, block.x1, block.y0 + 12}, translate("Drawing", "Формат"),
                options.page == PageSize::A3 ? "A3" : "A4");
        s.Box(block, Stroke::Frame);
        if (!noteLines.empty()) {
            double y = block.y1 + 2 + noteLines.size() * NoteSpacing;
            s.Text(translate("Drawing", "Примечания"), {block.x0 + 1, y}, NoteHeight);
            for (const std::string& line : noteLines) {
                y -= NoteSpacing;
                const auto [text, h] = Fitted(line, BlockWidth - 2, NoteHeight);
                s.Text(text, {block.x0 + 1, y}, h);
            }
        }
    }

    // Every view's title in one size: the largest at which each fits its cell.
    double titleHeight = TitleHeight;
    for (const Placed& view : placed)
        titleHeight =
            std::min(titleHeight, Fitted(view.make(p, 1, number).title, view.cell.Width() - 6, TitleHeight).second);

    // Every view's geometry first, so that no dimension lands on another view's lines.
    std::vector<ViewPlan> plans;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& view = placed[i];
        const double scale = view.sheetScale ? sheetScale : scales[i];
        ViewPlan plan = view.make(p, scale, number);
        SheetView v;
        v.key = plan.key;
        v.title = Fitted(plan.title, view.cell.Width() - 6, titleHeight).first;
        v.scale = scale;
        const Rect& cell = view.cell;
        const Point2 middle{(plan.low.x + plan.high.x) / 2, (plan.low.y + plan.high.y) / 2};
        const Point2 cellMiddle{(cell.x0 + cell.x1) / 2, (cell.y0 + cell.y1 - TitleBand) / 2};
        v.place = cellMiddle - scale * middle;
        const auto toSheet = [&](Point2 q) { return v.place + scale * q; };
        for (const SheetLine& line : plan.lines) {
            v.lines.push_back({toSheet(line.a), toSheet(line.b), line.stroke});
            s.obstacles.AddLine(v.lines.back().a, v.lines.back().b);
        }
        for (const SheetArc& arc : plan.arcs) {
            v.arcs.push_back({toSheet(arc.centre), arc.radius * scale, arc.startDegrees, arc.sweepDegrees, arc.stroke});
            s.obstacles.AddArc(v.arcs.back());
        }
        const double titleY = cell.y1 - 3 - 1.2 * TitleHeight;
        const TextBox title = MakeTextBox({(cell.x0 + cell.x1) / 2 - TextLength(v.title, titleHeight) / 2, titleY},
                                          {1, 0}, titleHeight, v.title);
        v.texts.push_back({v.title, title});
        s.obstacles.AddText(title);
        if (v.scale != sheetScale) {
            const std::string text = translate("Drawing", "М") + " " + ScaleText(v.scale, mark);
            const TextBox box = MakeTextBox(
                {(cell.x0 + cell.x1) / 2 - TextLength(text, ValueHeight) / 2, titleY - 2 - 1.5 * ValueHeight}, {1, 0},
                ValueHeight, text);
            v.texts.push_back({text, box});
            s.obstacles.AddText(box);
        }
        sheet.views.push_back(std::move(v));
        plans.push_back(std::move(plan));
    }
    for (std::size_t i = 0; i < plans.size(); ++i) {
        SheetView& v = sheet.views[i];
        const auto toSheet = [&](Point2 q) { return v.place + v.scale * q; };
        // Angles first: their arcs are long, the lengths find room around them.
        for (AngleRequest request : plans[i].angles) {
            request.vertex = toSheet(request.vertex);
            request.legLength *= v.scale;
            v.dimensions.push_back(PlaceAngle(request, s.obstacles));
        }
        for (std::vector<LengthRequest> choices : plans[i].lengths) {
            for (LengthRequest& request : choices) {
                request.p1 = toSheet(request.p1);
                request.p2 = toSheet(request.p2);
            }
            v.dimensions.push_back(PlaceLength(choices, s.obstacles));
        }
    }
    // The cut areas hatched last, each line interrupted where a value or a title stands.
    std::vector<TextBox> boxes;
    for (const SheetText& t : sheet.texts) boxes.push_back(t.box);
    for (const SheetView& v : sheet.views) {
        for (const SheetText& t : v.texts) boxes.push_back(t.box);
        for (const SheetDimension& d : v.dimensions) boxes.push_back(d.text.box);
    }
    for (std::size_t i = 0; i < plans.size(); ++i) {
        SheetView& v = sheet.views[i];
        for (const ViewPlan::Cut& cut : plans[i].cuts) {
            std::vector<std::vector<Point2>> outlines;
            for (const auto& outline : cut.outlines) {
                outlines.emplace_back();
                for (const Point2 q : outline) outlines.back().push_back(v.place + v.scale * q);
            }
            for (const SheetLine& line : Interrupted(Hatching(outlines, cut.degrees, HatchSpacing), boxes, 0.8))
                v.lines.push_back(line);
        }
    }
    return sheet;
}
