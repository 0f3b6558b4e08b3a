#include "StoreMembers.h"

namespace {

const StoreMember Members[] = {
#define STORE_MEMBER(type, name, start, group, unit) {#name, &Parameters::name, StoreGroup::group, unit},
#include "StoreMemberList.h"
#undef STORE_MEMBER
};

}  // namespace

std::span<const StoreMember> StoreMembers() { return Members; }

const StoreMember* StoreMemberNamed(std::string_view name)
{
    for (const StoreMember& m : Members)
        if (name == m.name) return &m;
    return nullptr;
}
