#include "core/app/TextPrintLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr int TabSize = 8;

std::string WithTabsExpanded(const std::string& line) {
    if (line.find('\t') == std::string::npos) return line;
    std::string out;
    for (char c : line) {
        if (c == '\t')
            out.append(TabSize - out.size() % TabSize, ' ');
        else
            out += c;
    }
    return out;
}

// Whole characters of `shape` at `points` across `width`.
int ColumnsAcross(double width, double points, const FontShape& shape) {
    return static_cast<int>(std::floor(width / (points * shape.Advance) + 1e-9));
}

// The largest size up to `points` at which `widest` characters fit across `width`.
double SizeToFit(int widest, double width, double points, const FontShape& shape) {
    if (widest <= 0) return points;
    return std::min(points, width / (widest * shape.Advance));
}

// Breaks a line into pieces of at most `columns` characters, continuations after the marker;
// a break goes after the last blank of a piece when that keeps at least half of it.
void BreakInto(const std::string& line, int columns, std::vector<std::string>& out) {
    const std::string_view marker(PrintContinuationMarker);
    std::string_view rest(line);
    bool first = true;
    while (true) {
        const std::size_t room = first ? std::size_t(columns) : std::size_t(columns) - marker.size();
        if (rest.size() <= room) {
            out.push_back((first ? std::string() : std::string(marker)) + std::string(rest));
            return;
        }
        std::size_t cut = room;
        const std::size_t blank = rest.substr(0, room).find_last_of(' ');
        if (blank != std::string_view::npos && blank + 1 >= room / 2) cut = blank + 1;
        out.push_back((first ? std::string() : std::string(marker)) + std::string(rest.substr(0, cut)));
        rest.remove_prefix(cut);
        first = false;
    }
}

} // namespace

TextPrintLayout LayOutPrintedText(const std::vector<std::string>& lines, double points, FontShape shape,
                                  PageExtent portrait, bool landscape) {
    std::vector<std::string> expanded;
    expanded.reserve(lines.size());
    int widest = 0;
    for (const std::string& line : lines) {
        expanded.push_back(WithTabsExpanded(line));
        widest = std::max(widest, static_cast<int>(expanded.back().size()));
    }
    const double narrow = std::min(portrait.Width, portrait.Height);
    const double wide = std::max(portrait.Width, portrait.Height);
    const double asked = landscape ? wide : narrow;

    TextPrintLayout layout;
    layout.Landscape = landscape;
    layout.Points = SizeToFit(widest, asked, points, shape);
    if (layout.Points < points) {
        // The wider page allows the larger font.
        layout.Landscape = true;
        layout.Points = SizeToFit(widest, wide, points, shape);
    }
    // Round down to a tenth of a point, so that the widest line still fits when drawn.
    layout.Points =
        std::max(std::min(points, SmallestReadablePoints), std::floor(layout.Points * 10 + 1e-9) / 10);
    const double across = layout.Landscape ? wide : narrow;
    const double down = layout.Landscape ? narrow : wide;
    const int markerColumns = static_cast<int>(std::string_view(PrintContinuationMarker).size());
    layout.Columns = std::max(ColumnsAcross(across, layout.Points, shape), markerColumns + 1);
    layout.LinesPerPage =
        std::max(1, static_cast<int>(std::floor(down / (layout.Points * shape.LineSpacing))));

    for (const std::string& line : expanded) {
        if (static_cast<int>(line.size()) <= layout.Columns)
            layout.Lines.push_back(line);
        else
            BreakInto(line, layout.Columns, layout.Lines);
    }
    const int count = static_cast<int>(layout.Lines.size());
    layout.Pages = std::max(1, (count + layout.LinesPerPage - 1) / layout.LinesPerPage);
    return layout;
}
