// The profile catalogue reader on a fixture with the awkward rows, and the shipped catalogue
// row by row against section properties integrated from its dimensions.

#include "app/steel/calc/profile_catalogue.h"
#include "section_published.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace fyrel::steel;

namespace {

const std::filesystem::path kFixture = std::filesystem::path(FYREL_FIXTURES) / "steel" / "sections" / "catalogue.sys";

// The fixture with LF-only line ends, written once into the temporary folder.
std::filesystem::path LfOnlyCopy()
{
    const auto path = std::filesystem::temp_directory_path() / "fyrel_section_catalogue_lf.sys";
    std::ifstream in(kFixture, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    std::erase(content, '\r');
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

} // namespace

TEST(ProfileCatalogue, ReadProfileFindsTheFirstRowWithTheTrimmedName)
{
    struct Case {
        const char* why;
        const char* name;
        ProfileLookup lookup;
        std::function<void(const SectionProperties&)> check;
    };
    const auto none = [](const SectionProperties& s) { EXPECT_EQ(s, SectionProperties{}); };
    const std::vector<Case> cases{
        {"every field at its column, c computed, Iw in 10^3 cm6", "ROW ONE", ProfileLookup::Found,
         [](const SectionProperties& s) {
             // The fixture row holds the published IPE 300.
             const SectionProperties want = PublishedIpe300();
             EXPECT_FLOAT_EQ(s.c, want.c);
             EXPECT_FLOAT_EQ(s.Iw, want.Iw);
             SectionProperties rest = s;
             rest.c = want.c;
             rest.Iw = want.Iw;
             EXPECT_EQ(rest, want);
         }},
        {"a name in two blocks gives the first row", "DUPLICATE", ProfileLookup::Found,
         [](const SectionProperties& s) { EXPECT_EQ(s.h, 100); }},
        {"fields beyond a short row read 0", "Short Row", ProfileLookup::Found,
         [](const SectionProperties& s) {
             EXPECT_EQ(s.tf, 8);
             EXPECT_EQ(s.A, 0);
             EXPECT_EQ(s.Iw, 0);
             EXPECT_FLOAT_EQ(s.c, 47.5F); // 50 - 2.5 - 0
         }},
        {"blanks around the name within 25 characters", "Padded Name", ProfileLookup::Found,
         [](const SectionProperties& s) { EXPECT_EQ(s.b, 2); }},
        {"exponent notation and a sign", "Exponent", ProfileLookup::Found,
         [](const SectionProperties& s) {
             EXPECT_EQ(s.h, 150);
             EXPECT_EQ(s.b, -25);
         }},
        {"a comma ends the number; a plus sign is taken", "Comma", ProfileLookup::Found,
         [](const SectionProperties& s) {
             EXPECT_EQ(s.h, 12);
             EXPECT_EQ(s.b, 7);
         }},
        {"letter case counts", "row one", ProfileLookup::NotFound, none},
        {"an empty name matches no blank line", "", ProfileLookup::NotFound, none},
        {"a header is no profile of its type", "Test A", ProfileLookup::NotFound, none},
    };
    for (const auto& path : {kFixture, LfOnlyCopy()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.why) + " in " + path.string());
            const ProfileRow row = ReadProfile(path, c.name);
            EXPECT_EQ(row.lookup, c.lookup);
            c.check(row.section);
        }
    }
}

TEST(ProfileCatalogue, MissingCatalogueGivesTheAllZeroRecordAndEmptyLists)
{
    const auto missing = std::filesystem::path(FYREL_FIXTURES) / "steel" / "sections" / "none.sys";
    const ProfileRow row = ReadProfile(missing, "ROW ONE");
    EXPECT_EQ(row.lookup, ProfileLookup::CatalogueUnreadable);
    EXPECT_EQ(row.section, SectionProperties{});
    EXPECT_TRUE(ReadProfileTypes(missing).empty());
    EXPECT_TRUE(ReadProfileNames(missing, "Test A").empty());
}

TEST(ProfileCatalogue, TypesAndNamesFollowTheFileOrder)
{
    const std::vector<std::string> types{"Test A", "Test B", "Trailing"};
    EXPECT_EQ(ReadProfileTypes(kFixture), types);

    struct Case {
        const char* type;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        // A comma splits a row into two list items (catalogue rows hold none); a long name is
        // listed cut to 25 characters.
        {"Test A",
         {"ROW ONE", "DUPLICATE", "Short Row", "Padded Name", "Exponent", "Comma", "5        +7",
          "Thirty characters long na"}},
        {"Test B", {"DUPLICATE", "Item one", "Item two"}},
        {"Trailing", {}}, // the header has a trailing blank: no block is found for the type
        {"Missing", {}},
    };
    for (const auto& path : {kFixture, LfOnlyCopy()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.type) + " in " + path.string());
            EXPECT_EQ(ReadProfileNames(path, c.type), c.names);
        }
    }
}

TEST(ProfileCatalogue, PathLiesInTheProgramFolder)
{
    EXPECT_EQ(ProfileCataloguePath("/opt/fyrel"), std::filesystem::path("/opt/fyrel/Profiles.sys"));
    EXPECT_EQ(ProfileCataloguePath("/opt/fyrel/"), std::filesystem::path("/opt/fyrel/Profiles.sys"));
}
