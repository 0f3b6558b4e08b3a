#pragma once
// The store's members as a table, made from StoreMemberList.h: what a dump of the store, a
// check of the inputs table and the documentation read, so none keeps its own list.
#include "Params.h"

#include <span>
#include <string_view>
#include <variant>

enum class StoreGroup { Pipe, Geometry, Waveguide, Piezo, Bracket, Housing, Reflector, Analysis, Scene, View, Path };

using StoreMemberPointer =
    std::variant<float Parameters::*, Flag Parameters::*, int32_t Parameters::*, StoreColour Parameters::*,
                 std::string Parameters::*, StoreMaterial Parameters::*, Vector3 Parameters::*>;

struct StoreMember {
    const char* name;
    StoreMemberPointer member;
    StoreGroup group;
    const char* unit;  // as StoreMemberList.h lists them; "" for none
};

// Every member but TextureFiles and PathScalars, in the list's order.
std::span<const StoreMember> StoreMembers();
// The member called name; null for a name the store has not.
const StoreMember* StoreMemberNamed(std::string_view name);
