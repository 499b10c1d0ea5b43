#pragma once

#include <QPolygon>

#include <vector>

class QColor;
class QImage;

// The sketch of a bending-moment diagram on the bending-moment diagram page: the diagram filled by
// vertical ordinates (positive moments below the beam axis, the largest end moment 30 pixels from
// it) and the beam axis as a black bar. It only illustrates what is typed; nothing reads it.

namespace fyrel::steel {

// Kinds of sketch: 0 end moments, 1 a distributed lateral load alone, 2 a concentrated lateral load
// alone (both fixed shapes, whatever the values), 3 a distributed load plus end moments, 4 a
// concentrated load plus end moments.
struct MomentValues {
    float m1 = 0; // end moment 1, kNm
    float m2 = 0; // end moment 2, kNm
    float m = 0;  // mid-span moment of the lateral load, kNm
};

// One ordinate: a vertical line at x from the axis (yFrom) to the diagram (yTo), in pixels with y
// growing downwards.
struct Ordinate {
    int x = 0;
    int yFrom = 0;
    int yTo = 0;
};

struct MomentSketch {
    std::vector<Ordinate> ordinates;
    QPolygon axis; // the four corners of the beam axis bar
};

// The lines of the sketch in a picture of the given size (pixels). An ordinate that cannot be
// computed (a picture too narrow, an undefined value) is left out.
MomentSketch MomentDiagramLines(int kind, int scaleWidth, int scaleHeight, const MomentValues& values);

// DrawMomentDiagram: clears the picture to `background` and draws the sketch of `kind`, the
// ordinates in red. A kind outside 0 to 4 leaves the picture cleared.
void DrawMomentDiagram(QImage& picture, int kind, const MomentValues& values, const QColor& background);

} // namespace fyrel::steel
