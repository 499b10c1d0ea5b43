// The shipped catalogue data/Profiles.sys, every row: sane, and equal within 1 % to the section
// properties integrated numerically from its own dimensions (an independent method from the
// closed forms of data/generate-profiles); a few rows against the published product tables.

#include "app/steel/calc/profile_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace fyrel::steel;

namespace {

const std::filesystem::path kCatalogue = std::filesystem::path(FYREL_DATA_DIR) / "Profiles.sys";

struct Integrated {
    double A, Iy, Iz, Wely, Welz, Wply, Wplz, iy, iz, d, Iw; // cm units, Iw in cm6
};

// Width of a root fillet at depth u into it (0 at the flange face, r at the web's straight part).
double FilletWidth(double u, double r)
{
    const double v = r - u;
    return r - std::sqrt(std::max(r * r - v * v, 0.0));
}

// Midpoint integration of f over [a, b].
template <typename F>
double Integrate(double a, double b, F f)
{
    constexpr int kStrips = 4000;
    const double step = (b - a) / kStrips;
    double sum = 0;
    for (int i = 0; i < kStrips; ++i) {
        sum += f(a + (i + 0.5) * step);
    }
    return sum * step;
}

// Strip integration over half the section about each axis, region by region.
Integrated Integrate(double h, double b, double tw, double tf, double r)
{
    // Major axis: width at distance y from it.
    const double webEnd = h / 2 - tf - r;
    const auto aboutY = [&](auto weight) {
        return 2
               * (Integrate(0, webEnd, [&](double y) { return tw * weight(y); })
                  + Integrate(webEnd, h / 2 - tf,
                              [&](double y) { return (tw + 2 * FilletWidth(h / 2 - tf - y, r)) * weight(y); })
                  + Integrate(h / 2 - tf, h / 2, [&](double y) { return b * weight(y); }));
    };
    // Minor axis: height at distance z from it.
    const auto aboutZ = [&](auto weight) {
        return 2
               * (Integrate(0, tw / 2, [&](double z) { return h * weight(z); })
                  + Integrate(tw / 2, tw / 2 + r,
                              [&](double z) { return (2 * tf + 2 * FilletWidth(z - tw / 2, r)) * weight(z); })
                  + Integrate(tw / 2 + r, b / 2, [&](double z) { return 2 * tf * weight(z); }));
    };
    Integrated p{};
    p.A = aboutY([](double) { return 1.0; }) / 1e2;
    p.Iy = aboutY([](double y) { return y * y; }) / 1e4;
    p.Iz = aboutZ([](double z) { return z * z; }) / 1e4;
    p.Wply = aboutY([](double y) { return y; }) / 1e3;
    p.Wplz = aboutZ([](double z) { return z; }) / 1e3;
    p.Wely = p.Iy / (h / 20);
    p.Welz = p.Iz / (b / 20);
    p.iy = std::sqrt(p.Iy / p.A);
    p.iz = std::sqrt(p.Iz / p.A);
    p.d = h - 2 * tf - 2 * r;
    p.Iw = p.Iz * std::pow((h - tf) / 10, 2) / 4;
    return p;
}

void ExpectWithin(double actual, double expected, double fraction, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * fraction) << what;
}

} // namespace

TEST(ShippedCatalogue, EveryRowAgreesWithItsDimensions)
{
    const std::vector<std::string> types{"IPE", "HEA", "HEB", "HEM"};
    ASSERT_EQ(ReadProfileTypes(kCatalogue), types);
    for (const std::string& type : types) {
        const std::vector<std::string> names = ReadProfileNames(kCatalogue, type);
        ASSERT_FALSE(names.empty()) << type;
        EXPECT_EQ(names.front(), type + (type == "IPE" ? " 80" : " 100"));
        EXPECT_EQ(names.back(), type + (type == "IPE" ? " 600" : " 1000"));
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const ProfileRow row = ReadProfile(kCatalogue, name);
            ASSERT_EQ(row.lookup, ProfileLookup::Found);
            const SectionProperties& s = row.section;
            EXPECT_GT(s.A, 0);
            EXPECT_LT(s.d, s.h);
            EXPECT_GT(s.c, 0);
            ExpectWithin(s.iy, std::sqrt(s.Iy / s.A), 0.01, "iy = sqrt(Iy/A)");
            ExpectWithin(s.iz, std::sqrt(s.Iz / s.A), 0.01, "iz = sqrt(Iz/A)");
            EXPECT_GE(s.Wply, s.Wely);
            EXPECT_GE(s.Wplz, s.Welz);

            const Integrated p = Integrate(s.h, s.b, s.tw, s.tf, s.r);
            ExpectWithin(s.A, p.A, 0.01, "A");
            ExpectWithin(s.Iy, p.Iy, 0.01, "Iy");
            ExpectWithin(s.Iz, p.Iz, 0.01, "Iz");
            ExpectWithin(s.Wely, p.Wely, 0.01, "Wely");
            ExpectWithin(s.Welz, p.Welz, 0.01, "Welz");
            ExpectWithin(s.Wply, p.Wply, 0.01, "Wply");
            ExpectWithin(s.Wplz, p.Wplz, 0.01, "Wplz");
            ExpectWithin(s.iy, p.iy, 0.01, "iy");
            ExpectWithin(s.iz, p.iz, 0.01, "iz");
            ExpectWithin(s.d, p.d, 0.01, "d");
            ExpectWithin(s.Iw, p.Iw, 0.01, "Iw");
            EXPECT_GT(s.It, 0);
        }
    }
}

TEST(ShippedCatalogue, MatchesPublishedProductTables)
{
    // Values of the product catalogues of the rolling mills (cm units, Iw in 10^3 cm6). It is
    // computed by a more detailed expression than some tables use: 3 % for it.
    struct Case {
        const char* name;
        double A, Iy, Wely, Wply, iy, Iz, Welz, Wplz, iz, It, Iw;
    };
    const std::vector<Case> cases{
        {"IPE 300", 53.81, 8356, 557.1, 628.4, 12.46, 603.8, 80.50, 125.2, 3.35, 20.12, 125.9},
        {"HEA 200", 53.83, 3692, 388.6, 429.5, 8.28, 1336, 133.6, 203.8, 4.98, 20.98, 108.0},
        {"HEB 300", 149.1, 25170, 1678, 1869, 12.99, 8563, 570.9, 870.1, 7.58, 185.0, 1688},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SectionProperties s = ReadProfile(kCatalogue, c.name).section;
        ExpectWithin(s.A, c.A, 0.01, "A");
        ExpectWithin(s.Iy, c.Iy, 0.01, "Iy");
        ExpectWithin(s.Wely, c.Wely, 0.01, "Wely");
        ExpectWithin(s.Wply, c.Wply, 0.01, "Wply");
        ExpectWithin(s.iy, c.iy, 0.01, "iy");
        ExpectWithin(s.Iz, c.Iz, 0.01, "Iz");
        ExpectWithin(s.Welz, c.Welz, 0.01, "Welz");
        ExpectWithin(s.Wplz, c.Wplz, 0.01, "Wplz");
        ExpectWithin(s.iz, c.iz, 0.01, "iz");
        ExpectWithin(s.It, c.It, 0.03, "It");
        ExpectWithin(s.Iw, c.Iw * 1000, 0.01, "Iw");
    }
}
