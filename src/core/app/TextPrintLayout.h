#pragma once
// How the viewer's text goes onto printed pages without losing a character: the largest font
// size up to the viewer's own at which the widest line fits across the page, in the orientation
// that allows the larger size; when even the smallest readable size is too large, each long line
// is broken (at a blank where one is near) and continues on the next printed line after a marker.
#include <string>
#include <vector>

inline constexpr double SmallestReadablePoints = 6.0;
inline constexpr const char* PrintContinuationMarker = "> "; // starts a broken line's continuation

// The printable area of the page in portrait, in points (1/72 inch).
struct PageExtent {
    double Width = 0;
    double Height = 0;
};

// A fixed-pitch font's measures at a size of one point.
struct FontShape {
    double Advance = 0.6;     // of one character
    double LineSpacing = 1.2; // from one line to the next
};

struct TextPrintLayout {
    double Points = 0; // font size
    bool Landscape = false;
    int Columns = 0;                // characters that fit on a printed line
    int LinesPerPage = 0;           // printed lines that fit on a page
    std::vector<std::string> Lines; // the printed lines, broken where needed, tabs expanded
    int Pages = 0;
};

// Lays the lines out for a page of `portrait` extent (landscape swaps its sides). The font
// starts at `points`; a line that fits keeps the orientation `landscape` asks for.
TextPrintLayout LayOutPrintedText(const std::vector<std::string>& lines, double points, FontShape shape,
                                  PageExtent portrait, bool landscape);
