#pragma once
// The geometry of the print preview: the paper in the page widget, the printable rectangle the
// print margins leave, the parts of that rectangle the mouse can hold, how a drag changes it,
// and the margin edits. Whole pixels and whole percent throughout, as the widget works.
#include <cstdint>

struct PixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const PixelRect&) const = default;
};

// Print margins of a chart [% of the paper width (left, right) or height (top, bottom)].
struct PrintMargins {
    int Left = 15, Top = 15, Right = 15, Bottom = 15;
    bool operator==(const PrintMargins&) const = default;
};

// Settings held per chart and read and changed by the preview.
struct ChartPrintSettings {
    PrintMargins Margins;
    bool Proportional = true; // keep the chart's screen proportions on paper
    int Resolution = 0;       // detail: 0 normal, down to -100 for the most detail
};

// What the mouse holds.
enum class DragPart {
    None = 0,
    Left = 1,
    Top = 2,
    Right = 3,
    Bottom = 4,
    Whole = 5,
    TopLeft = 6,
    TopRight = 7,
    BottomLeft = 8,
    BottomRight = 9
};

// a * b / c rounded to the nearest integer (halves away from zero); -1 when c is 0.
int MulDiv(int a, int b, int c);

// The paper in a page widget of W x H pixels for a printer page of PW x PH printer pixels.
PixelRect ComputePaperRect(int W, int H, int PW, int PH);
// The printable rectangle inside the paper.
PixelRect ComputeImageRect(const PixelRect& paper, const PrintMargins& m);
// The margins that a printable rectangle leaves on the paper.
PrintMargins MarginsFromImage(const PixelRect& paper, const PixelRect& image);

DragPart PartAt(const PixelRect& image, int x, int y, bool allowMove, bool allowResize);

// Where a move (part Whole) began.
struct DragStart {
    int X = 0, Y = 0;
    PixelRect Image;
};

// How a move (part Whole) treats the paper's edges: it stops against them, or it is refused
// unless both corners of the shifted rectangle stay on the paper.
enum class MoveRule { StopAtPaper, RefuseOffPaper };

// The printable rectangle after the mouse went to (x, y) holding `part`; a position that would
// break the part's rule leaves it unchanged. Returns whether it changed.
bool DragImage(DragPart part, const PixelRect& paper, const DragStart& start, int x, int y, PixelRect& image,
               MoveRule move = MoveRule::StopAtPaper);

// A margin edit box may take `value` only while it and the opposite margin leave paper free.
bool MarginAccepted(int value, int opposite);

// Margins that give the chart its screen proportions (chartW x chartH) on a page of PW x PH,
// as large as 10 % margins on the tighter side allow and centred in the other direction.
PrintMargins ProportionalMargins(int PW, int PH, double chartW, double chartH);

// The size [pixels at 96 dpi] the chart is laid out at for a printed rectangle of widthInch x
// heightInch: the printed size at 96 dpi, enlarged by up to 2x as the detail goes from 0 to -100,
// so more detail gives smaller text and finer lines relative to the paper.
struct LayoutSize {
    double Width, Height;
};
LayoutSize PrintLayoutSize(double widthInch, double heightInch, int resolution);
