#pragma once

namespace fyrel::engine {

// Where a vertical opening lies against the interface: wholly below it (lower layer), across it,
// or wholly above it (upper layer).
enum class InterfacePosition { Lower, Straddling, Upper };
// Where the neutral plane lies against the opening: above it (inflow over the whole height),
// within it, or below it (outflow over the whole height).
enum class NeutralPosition { Above, Within, Below };
// Some straddling cases also ask on which side of the interface the neutral plane lies.
enum class NeutralSide { Any, AtOrBelowInterface, AboveInterface };
// The heights that bound a strip of an opening.
enum class Mark { Sill, Soffit, AtInterface, AtNeutral };

// One opening placed against the interface and the neutral plane. Each position is its own
// comparison, and the side of an equality each one takes decides the case: an interface at the
// soffit puts the opening in the lower layer, one at the sill in the upper layer; a neutral plane
// at the soffit counts as above the opening, one at the sill as below it. An opening of no height,
// or a height that is not a number, can so fall in several cases or in none.
struct OpeningPlacement {
    double Zb = 0.0; // m, sill
    double Zh = 0.0; // m, soffit
    double Zs = 0.0; // m, interface
    double ZN = 0.0; // m, neutral plane

    bool Is(InterfacePosition where) const
    {
        switch (where) {
        case InterfacePosition::Lower: return Zh <= Zs;
        case InterfacePosition::Straddling: return Zb < Zs && Zs < Zh;
        case InterfacePosition::Upper: return Zs <= Zb;
        }
        return false;
    }
    bool Is(NeutralPosition where) const
    {
        switch (where) {
        case NeutralPosition::Above: return ZN >= Zh;
        case NeutralPosition::Within: return Zb < ZN && ZN < Zh;
        case NeutralPosition::Below: return ZN <= Zb;
        }
        return false;
    }
    bool Is(NeutralSide side) const
    {
        switch (side) {
        case NeutralSide::Any: return true;
        case NeutralSide::AtOrBelowInterface: return ZN <= Zs;
        case NeutralSide::AboveInterface: return ZN > Zs;
        }
        return false;
    }
    double Height(Mark mark) const
    {
        switch (mark) {
        case Mark::Sill: return Zb;
        case Mark::Soffit: return Zh;
        case Mark::AtInterface: return Zs;
        case Mark::AtNeutral: return ZN;
        }
        return Zb;
    }
};

} // namespace fyrel::engine
