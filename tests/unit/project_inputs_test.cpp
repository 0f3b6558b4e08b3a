// The table of project inputs and the store derived from it: every input fills the store
// members it names and no others, the start values are values a control can hold, and the
// derivation keeps the chord within the pipe.
#include "model/ProjectInputs.h"
#include "tests/support/StoreValues.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace {

std::map<std::string, std::string> Derived(const ProjectInputs& inputs)
{
    Parameters p;
    DeriveStore(inputs, p);
    return StoreValues(p);
}

// The members the calculation of the sounding path writes, which many inputs move.
bool Computed(const std::string& name)
{
    const StoreMember* member = StoreMemberNamed(name);
    return member && member->group == StoreGroup::Path;
}

std::set<std::string> Named(const InputEntry& entry)
{
    std::set<std::string> named;
    std::istringstream fills(entry.fills);
    for (std::string member; fills >> member;) named.insert(member);
    return named;
}

std::string MemberOf(const std::string& storeKey) { return storeKey.substr(0, storeKey.find('.')); }

TEST(ProjectInputs, EachInputFillsTheStoreMembersItNamesAndNoOthers)
{
    const std::map<std::string, std::string> start = Derived(ProjectInputs{});
    for (const InputEntry& entry : ProjectInputEntries()) {
        ProjectInputs changed;
        if (entry.kind == InputKind::Material)
            changed.SetText(entry.id, "Сталь");  // a name only: the speeds are inputs of their own
        // Another value the control can hold: a check flips, a number moves one step.
        const double other = entry.kind == InputKind::Check ? 1 - entry.start
            : entry.start + entry.step <= entry.maximum     ? entry.start + entry.step
                                                            : entry.start - entry.step;
        if (entry.kind != InputKind::Material) changed.SetNumber(entry.id, other);
        std::set<std::string> moved;
        for (const auto& [key, value] : Derived(changed))
            if (value != start.at(key) && !Computed(MemberOf(key))) moved.insert(MemberOf(key));
        EXPECT_EQ(moved, Named(entry)) << entry.key;
    }
}

TEST(ProjectInputs, EveryStoreMemberOfTheProjectAndSceneIsFilledByAnInputNamedInTheStore)
{
    std::set<std::string> filled;
    for (const InputEntry& entry : ProjectInputEntries()) {
        for (const std::string& name : Named(entry)) {
            const StoreMember* member = StoreMemberNamed(name);
            ASSERT_NE(member, nullptr) << entry.key << " fills " << name << ", which the store has not";
            filled.insert(name);
        }
        // A one-to-one row names exactly one member.
        if (CopiesDirectly(entry.id)) {
            EXPECT_EQ(Named(entry).size(), 1u) << entry.key;
        }
    }
    for (const StoreMember& member : StoreMembers()) {
        const bool fromInputs = member.group != StoreGroup::View && member.group != StoreGroup::Path;
        // ShiftY is the view's, but follows the middle of the pipe wall.
        EXPECT_EQ(filled.contains(member.name), fromInputs || std::string(member.name) == "ShiftY") << member.name;
    }
}

TEST(ProjectInputs, KeysAreUniqueAndStartValuesFitTheirControls)
{
    std::set<std::string> keys;
    for (const InputEntry& entry : ProjectInputEntries()) {
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        EXPECT_EQ(InputByKey(entry.key), entry.id) << entry.key;
        if (entry.kind != InputKind::Material) {
            EXPECT_EQ(Bounded(entry, entry.start), entry.start) << entry.key;
        }
    }
    EXPECT_EQ(InputByKey("NoSuchControl"), std::nullopt);
}

TEST(ProjectInputs, NumbersAreKeptAsTheirControlsKeepThem)
{
    struct Case {
        Input input;
        double value, kept;
    };
    const Case cases[] = {
        {Input::ChordLength, 48.123456, 48.1},  // one decimal
        {Input::ChordLength, 2500, 2000},  // the maximum
        {Input::PEPLength, 0.351, 0.35},  // two decimals
        {Input::PEPLength, 0.001, 0.05},  // the minimum
        {Input::CLPipe, 5893.4, 5893},  // whole metres per second
        {Input::PipeOutOpacity, 99, 64},  // a track bar's end
        {Input::ReflectorKind, -1, 0},  // the first item
        {Input::ViewPipe, 7, 1},  // a check is on or off
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Bounded(EntryOf(c.input), c.value), c.kept) << EntryOf(c.input).key;
}

TEST(ProjectInputs, TheChordIsNoLongerThanThePipeIsWide)
{
    ProjectInputs inputs;
    inputs.SetNumber(Input::DPipe, 40);
    inputs.SetNumber(Input::ChordLength, 500);
    Parameters p;
    DeriveStore(inputs, p);
    EXPECT_FLOAT_EQ(p.ChordLength, 40);
    EXPECT_FLOAT_EQ(p.RPipe, 20);
}

TEST(ProjectInputs, MaterialNamesReachTheStoreForTheReport)
{
    ProjectInputs inputs;
    inputs.SetText(Input::PipeMaterial, "Сталь 20");
    inputs.SetText(Input::WMaterial, "Полистирол");
    Parameters p;
    DeriveStore(inputs, p);
    EXPECT_EQ(p.PipeMaterialName, "Сталь 20");
    EXPECT_EQ(p.WMaterialName, "Полистирол");
}

}  // namespace
