#include "app/document/page_flags.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fyrel::document::test {
namespace {

struct FlagCase {
    std::string name;
    std::function<PageFlagPair&(PageFlags&)> pair;
    bool countsAsUnsaved;
};

// Every pair of the store, with whether its Dirty flag counts as unsaved project changes.
std::vector<FlagCase> EveryPair()
{
    std::vector<FlagCase> cases = {
        {"Compartment", [](PageFlags& f) -> PageFlagPair& { return f.Compartment; }, true},
        {"Fire", [](PageFlags& f) -> PageFlagPair& { return f.Fire; }, true},
        {"Steel", [](PageFlags& f) -> PageFlagPair& { return f.Steel; }, true},
        {"Heating", [](PageFlags& f) -> PageFlagPair& { return f.Heating; }, true},
        {"Element", [](PageFlags& f) -> PageFlagPair& { return f.Element; }, true},
        {"Strategy", [](PageFlags& f) -> PageFlagPair& { return f.Strategy; }, true},
        {"Parameters", [](PageFlags& f) -> PageFlagPair& { return f.Parameters; }, true},
        // The material table is saved into the definition data file, not the project.
        {"Materials", [](PageFlags& f) -> PageFlagPair& { return f.Materials; }, false},
    };
    for (int w = 1; w <= kBoundaryCount; ++w)
        cases.push_back(
            {"Wall(" + std::to_string(w) + ")", [w](PageFlags& f) -> PageFlagPair& { return f.Wall(w); }, true});
    for (int a = 1; a <= kMomentAxes; ++a)
        cases.push_back(
            {"Moment(" + std::to_string(a) + ")", [a](PageFlags& f) -> PageFlagPair& { return f.Moment(a); }, true});
    return cases;
}

TEST(PageFlags, EachDirtyFlagAloneDecidesUnsavedChangesAndClearIsDirtyClearsIt)
{
    for (const FlagCase& c : EveryPair()) {
        PageFlags flags;
        c.pair(flags).Changed = true;
        EXPECT_FALSE(flags.CheckIsDirty()) << c.name << ": an edit not confirmed is no unsaved change";
        c.pair(flags).Dirty = true;
        EXPECT_EQ(flags.CheckIsDirty(), c.countsAsUnsaved) << c.name;
        flags.ClearIsDirty();
        EXPECT_FALSE(c.pair(flags).Dirty) << c.name;
        // The material editor keeps its own edit flag while it is open.
        EXPECT_EQ(c.pair(flags).Changed, c.name == "Materials") << c.name;
        EXPECT_FALSE(flags.CheckIsDirty()) << c.name;
    }
}

// A save writes the document, which holds what was confirmed; an edit still open on a page is not
// in it, so the page's later OK must count as an unsaved change again.
TEST(PageFlags, ASaveClearsTheConfirmedChangesButKeepsTheEditsOfAnOpenPage)
{
    for (const FlagCase& c : EveryPair()) {
        PageFlags flags;
        c.pair(flags) = PageFlagPair{true, true};
        flags.ClearSaved();
        EXPECT_FALSE(flags.CheckIsDirty()) << c.name;
        EXPECT_EQ(c.pair(flags), (PageFlagPair{true, false})) << c.name;
        c.pair(flags).Confirm();
        EXPECT_EQ(flags.CheckIsDirty(), c.countsAsUnsaved) << c.name << ": the OK after the save";
    }
}

// The analysis name has no page: typing it is the confirmed change.
TEST(PageFlags, ATypedAnalysisNameIsAnUnsavedChangeUntilSavedOrReloaded)
{
    for (const bool saved : {true, false}) {
        PageFlags flags;
        flags.NameDirty = true;
        EXPECT_TRUE(flags.CheckIsDirty());
        saved ? flags.ClearSaved() : flags.ClearIsDirty();
        EXPECT_FALSE(flags.CheckIsDirty()) << (saved ? "saved" : "reloaded");
    }
}

TEST(PageFlags, ConfirmTurnsAnEditIntoUnsavedChangesOnly)
{
    struct Case {
        const char* name;
        PageFlagPair before;
        bool marks;
        PageFlagPair after;
    };
    const Case cases[] = {
        {"edited", {true, false}, true, {false, true}},
        {"edited again after an earlier OK", {true, true}, true, {false, true}},
        {"OK without an edit keeps unsaved changes", {false, true}, false, {false, true}},
        {"OK without any change", {false, false}, false, {false, false}},
    };
    for (const Case& c : cases) {
        PageFlagPair pair = c.before;
        EXPECT_EQ(pair.Confirm(), c.marks) << c.name;
        EXPECT_EQ(pair, c.after) << c.name;
    }
}

TEST(PageFlags, WallsAndConfirmedChangesFeedTheStaleResultCheck)
{
    PageFlags flags;
    EXPECT_FALSE(flags.AnyWallChanged());
    flags.Wall(6).Dirty = true; // the floor alone
    flags.Heating.Dirty = true;
    flags.Wall(2).Changed = true; // edited, not confirmed
    const ConfirmedChanges changes = flags.Confirmed();
    EXPECT_TRUE(flags.AnyWallChanged());
    EXPECT_TRUE(changes.AnyWallChanged);
    EXPECT_TRUE(changes.HeatingDirty);
    EXPECT_FALSE(changes.CompartmentDirty || changes.FireDirty || changes.StrategyDirty || changes.ParametersDirty
                 || changes.SteelDirty);
    flags.Wall(6).Dirty = false;
    EXPECT_FALSE(flags.Confirmed().AnyWallChanged) << "WallChanged alone is no confirmed change";
}

} // namespace
} // namespace fyrel::document::test
