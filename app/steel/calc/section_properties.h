#pragma once

// The record of a steel cross-section, as the section class, the resistances, the section factor,
// the element page and the result window read it, whether it comes from a catalogue row or from
// the plates of a welded section.

namespace fyrel::steel {

struct SectionProperties {
    float h = 0;    // depth, mm
    float b = 0;    // flange width, mm
    float tw = 0;   // web thickness, mm
    float tf = 0;   // flange thickness, mm
    float r = 0;    // root radius, mm
    float A = 0;    // area, cm2
    float c = 0;    // flange outstand for classification, b/2 - tw/2 - r, mm
    float d = 0;    // straight depth of the web between the root radii, mm
    float Iy = 0;   // second moment of area, major axis, cm4
    float Wely = 0; // elastic modulus, major axis, cm3
    float iy = 0;   // radius of gyration, major axis, cm
    float Iz = 0;   // second moment of area, minor axis, cm4
    float Welz = 0; // elastic modulus, minor axis, cm3
    float iz = 0;   // radius of gyration, minor axis, cm
    float Wply = 0; // plastic modulus, major axis, cm3
    float Wplz = 0; // plastic modulus, minor axis, cm3
    float It = 0;   // torsion constant, cm4
    float Iw = 0;   // warping constant, cm6

    friend bool operator==(const SectionProperties&, const SectionProperties&) = default;
};

// Plates of a welded, doubly symmetric I-section, mm.
struct UserSection {
    float b = 0;  // flange width
    float tf = 0; // flange thickness
    float tw = 0; // web thickness
    float hw = 0; // web height between the flanges
};

// The record of a welded section: no root radii, the whole web height counts as straight web.
SectionProperties UserSectionProperties(const UserSection& plates);

// The thickness that selects the yield strength band: the larger of the flange and the web.
float GoverningThickness(const SectionProperties& section);

// Whether a record can enter a check: every dimension and property that a check divides by is a
// positive, finite number. A profile that was not found (all zero) is not usable.
bool IsUsableSection(const SectionProperties& section);

} // namespace fyrel::steel
