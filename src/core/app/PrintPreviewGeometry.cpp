#include "core/app/PrintPreviewGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/text/NumberText.h"

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t num = std::int64_t(a) * b;
    const std::int64_t q = num / c, r = num % c;
    // halves round away from zero
    if (2 * std::llabs(r) >= std::llabs(std::int64_t(c))) return int(q + ((num < 0) != (c < 0) ? -1 : 1));
    return int(q);
}

PixelRect ComputePaperRect(int W, int H, int PW, int PH) {
    PixelRect p;
    if (PW < PH) { // portrait
        const int h = H - int(RoundHalfEven(H * 10 / 100.0));
        const int w = PH <= 0 ? W : MulDiv(h, PW, PH);
        p.Left = (W - w) / 2;
        p.Right = p.Left + w;
        p.Top = int(RoundHalfEven(H * 5 / 100.0));
        p.Bottom = p.Top + h;
    } else { // landscape or square
        const int w = W - int(RoundHalfEven(W * 10 / 100.0));
        const int h = PW <= 0 ? H : MulDiv(w, PH, PW);
        p.Top = (H - h) / 2;
        p.Bottom = p.Top + h;
        p.Left = int(RoundHalfEven(W * 5 / 100.0));
        p.Right = p.Left + w;
    }
    return p;
}

PixelRect ComputeImageRect(const PixelRect& paper, const PrintMargins& m) {
    const int w = paper.Width(), h = paper.Height();
    return {paper.Left + MulDiv(m.Left, w, 100), paper.Top + MulDiv(m.Top, h, 100),
            paper.Right - MulDiv(m.Right, w, 100), paper.Bottom - MulDiv(m.Bottom, h, 100)};
}

PrintMargins MarginsFromImage(const PixelRect& paper, const PixelRect& image) {
    const int w = paper.Width(), h = paper.Height();
    return {MulDiv(image.Left - paper.Left, 100, w), MulDiv(image.Top - paper.Top, 100, h),
            MulDiv(paper.Right - image.Right, 100, w), MulDiv(paper.Bottom - image.Bottom, 100, h)};
}

DragPart PartAt(const PixelRect& r, int x, int y, bool allowMove, bool allowResize) {
    const bool nearL = std::abs(x - r.Left) < 5, nearR = std::abs(x - r.Right) < 5;
    const bool nearT = std::abs(y - r.Top) < 5, nearB = std::abs(y - r.Bottom) < 5;
    DragPart edge = DragPart::None;
    if (nearL && nearT)
        edge = DragPart::TopLeft;
    else if (nearL && nearB)
        edge = DragPart::BottomLeft;
    else if (nearR && nearT)
        edge = DragPart::TopRight;
    else if (nearR && nearB)
        edge = DragPart::BottomRight;
    else if (nearL)
        edge = DragPart::Left;
    else if (nearR)
        edge = DragPart::Right;
    else if (nearT)
        edge = DragPart::Top;
    else if (nearB)
        edge = DragPart::Bottom;
    if (edge != DragPart::None) return allowResize ? edge : DragPart::None;
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
        return allowMove ? DragPart::Whole : DragPart::None;
    return DragPart::None;
}

bool DragImage(DragPart part, const PixelRect& paper, const DragStart& start, int x, int y, PixelRect& image,
               MoveRule move) {
    PixelRect next = image;
    const bool left = paper.Left <= x && x < image.Right;
    const bool top = paper.Top <= y && y < image.Bottom;
    const bool right = image.Left < x && x <= paper.Right;
    const bool bottom = image.Top < y && y <= paper.Bottom;
    auto both = [&](bool a, bool b, int* ea, int va, int* eb, int vb) {
        if (!(a && b)) return;
        *ea = va;
        *eb = vb;
    };
    switch (part) {
    case DragPart::None:
        return false;
    case DragPart::Left:
        if (left) next.Left = x;
        break;
    case DragPart::Top:
        if (top) next.Top = y;
        break;
    case DragPart::Right:
        if (right) next.Right = x;
        break;
    case DragPart::Bottom:
        if (bottom) next.Bottom = y;
        break;
    case DragPart::TopLeft:
        both(left, top, &next.Left, x, &next.Top, y);
        break;
    case DragPart::TopRight:
        both(right, top, &next.Right, x, &next.Top, y);
        break;
    case DragPart::BottomLeft:
        both(left, bottom, &next.Left, x, &next.Bottom, y);
        break;
    case DragPart::BottomRight:
        both(right, bottom, &next.Right, x, &next.Bottom, y);
        break;
    case DragPart::Whole: {
        const PixelRect& s = start.Image;
        const int dx = x - start.X, dy = y - start.Y;
        PixelRect moved{s.Left + dx, s.Top + dy, s.Right + dx, s.Bottom + dy};
        if (move == MoveRule::StopAtPaper) {
            moved.Left = std::max(paper.Left, moved.Left);
            moved.Top = std::max(paper.Top, moved.Top);
            moved.Right = std::min(paper.Right, s.Right - s.Left + moved.Left);
            moved.Bottom = std::min(paper.Bottom, s.Bottom - s.Top + moved.Top);
        }
        auto inPaper = [&paper](int px, int py) {
            return px >= paper.Left && px < paper.Right && py >= paper.Top && py < paper.Bottom;
        };
        if (inPaper(moved.Left, moved.Top) && inPaper(moved.Right, moved.Bottom)) next = moved;
        break;
    }
    }
    if (next == image) return false;
    image = next;
    return true;
}

bool MarginAccepted(int value, int opposite) {
    return value + opposite < 100;
}

PrintMargins ProportionalMargins(int PW, int PH, double chartW, double chartH) {
    if (PW <= 0 || PH <= 0 || !(chartW > 0) || !(chartH > 0)) return {10, 10, 10, 10};
    // Fit the chart's aspect into 80 % of the page in both directions.
    double w = 0.8 * PW, h = w * chartH / chartW;
    if (h > 0.8 * PH) {
        h = 0.8 * PH;
        w = h * chartW / chartH;
    }
    const int side = int(RoundHalfEven((PW - w) / 2 * 100 / PW));
    const int top = int(RoundHalfEven((PH - h) / 2 * 100 / PH));
    return {side, top, side, top};
}

LayoutSize PrintLayoutSize(double widthInch, double heightInch, int resolution) {
    const double scale = 1 + std::clamp(-resolution, 0, 100) / 100.0;
    return {widthInch * 96 * scale, heightInch * 96 * scale};
}
