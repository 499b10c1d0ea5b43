#include "app/report/calc/print_margins.h"

#include "app/report/calc/tab_sets.h"
#include "platform/files/general_text.h"

namespace fyrel::report {
namespace {

// The margins are worked in single precision.
constexpr float kTwipsPerCentimetreSingle = static_cast<float>(kTwipsPerCentimetre);

} // namespace

MarginTwips ToTwips(const PrintMargins& margins)
{
    MarginTwips twips;
    // Each product in single precision, as the margins are held.
    const float left = margins.gLeftMargin * kTwipsPerCentimetreSingle;
    twips.left = static_cast<int>(platform::RoundHalfEven(left));
    twips.top = margins.gTopMargin * kTwipsPerCentimetreSingle;
    twips.right = margins.gRightMargin * kTwipsPerCentimetreSingle;
    twips.bottom = margins.gBottomMargin * kTwipsPerCentimetreSingle;
    return twips;
}

double A4TextWidth(const PrintMargins& margins)
{
    const MarginTwips twips = ToTwips(margins);
    return static_cast<double>(kA4WidthTwips) - twips.left - static_cast<double>(twips.right);
}

} // namespace fyrel::report
