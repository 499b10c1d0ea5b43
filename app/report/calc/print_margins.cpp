#include "app/report/calc/print_margins.h"

#include "app/document/general_text.h"

namespace fyrel::report {
namespace {

constexpr float kTwipsPerCentimetre = 567.0F;

} // namespace

MarginTwips ToTwips(const PrintMargins& margins)
{
    MarginTwips twips;
    // Each product in single precision, as the margins are held.
    const float left = margins.gLeftMargin * kTwipsPerCentimetre;
    twips.left = static_cast<int>(document::RoundHalfEven(left));
    twips.top = margins.gTopMargin * kTwipsPerCentimetre;
    twips.right = margins.gRightMargin * kTwipsPerCentimetre;
    twips.bottom = margins.gBottomMargin * kTwipsPerCentimetre;
    return twips;
}

} // namespace fyrel::report
