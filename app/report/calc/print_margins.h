#pragma once

// The report's print margins. They start at 2, 2, 1.25 and 1.25 cm every time the program starts,
// only the page setup of the report window changes them, and they are never saved.

namespace fyrel::report {

struct PrintMargins {
    float gLeftMargin = 2.0F;    // cm
    float gRightMargin = 2.0F;   // cm
    float gTopMargin = 1.25F;    // cm
    float gBottomMargin = 1.25F; // cm
};

// The margins as the print takes them, in twips (567 to the centimetre): the left one rounded to a
// whole twip (a half to the even twip), the others with their fraction.
struct MarginTwips {
    int left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

MarginTwips ToTwips(const PrintMargins& margins);

// The page the saved report and the window show it on: A4 paper, 210 mm x 297 mm, in twips.
inline constexpr long kA4WidthTwips = 11906;
inline constexpr long kA4HeightTwips = 16838;

// The side margins together leave at least 5 cm of text on A4 paper, where a table keeps its
// columns side by side.
inline constexpr float kMostSideMargins = 16.0F; // cm, left and right together

// The width of the text on A4 paper within the side margins, in twips.
double A4TextWidth(const PrintMargins& margins);

} // namespace fyrel::report
