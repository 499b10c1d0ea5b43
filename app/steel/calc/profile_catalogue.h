#pragma once

#include "app/steel/calc/section_properties.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The steel profile catalogue "Profiles.sys" beside the program: read only, opened for each
// lookup and closed again. Fixed-width text, one profile a line, in blocks that each begin with a
// header line "Designation <type>"; a blank line or the end of the file ends a block.

namespace fyrel::steel {

inline constexpr std::string_view kProfileCatalogueName = "Profiles.sys";

// The catalogue beside the program in `programFolder`.
std::filesystem::path ProfileCataloguePath(const std::filesystem::path& programFolder);

enum class ProfileLookup {
    Found,
    NotFound,            // no row carries the name: the record is all zero
    CatalogueUnreadable, // the catalogue cannot be opened or read: the record is all zero
};

struct ProfileRow {
    ProfileLookup lookup = ProfileLookup::NotFound;
    SectionProperties section;
};

// The first row of the catalogue, in whatever block, whose first 25 characters, trimmed, equal
// `name` exactly (letter case counts).
ProfileRow ReadProfile(const std::filesystem::path& catalogue, std::string_view name);

// The profile types in file order: the text after "Designation " of every line that contains
// "Designation". Empty when the catalogue cannot be read.
std::vector<std::string> ReadProfileTypes(const std::filesystem::path& catalogue);

// The profile names of one type, in file order: the block after the line that equals
// "Designation " followed by `type`. Empty when the block is missing or the catalogue unreadable.
std::vector<std::string> ReadProfileNames(const std::filesystem::path& catalogue, std::string_view type);

} // namespace fyrel::steel
