#pragma once
// Every value of the store by name, as text: what a test compares when the whole store must
// come out the same. The members come from the store's own table, so a new member is dumped
// without a change here.
#include "model/StoreMembers.h"

#include <map>
#include <string>
#include <type_traits>

inline std::map<std::string, std::string> StoreValues(const Parameters& p)
{
    std::map<std::string, std::string> values;
    const auto colour = [](const auto& c) {
        return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
    };
    for (const StoreMember& m : StoreMembers()) {
        const std::string name = m.name;
        std::visit(
            [&](auto member) {
                const auto& value = p.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::string>) {
                    values[name] = value;
                } else if constexpr (std::is_same_v<Value, Vector3>) {
                    values[name] =
                        std::to_string(value.x) + " " + std::to_string(value.y) + " " + std::to_string(value.z);
                } else if constexpr (std::is_same_v<Value, StoreMaterial>) {
                    for (const auto& [part, c] : {std::pair{"D", value.Diffuse},
                                                  {"A", value.Ambient},
                                                  {"S", value.Specular},
                                                  {"E", value.Emissive}})
                        values[name + "." + part] = colour(c);
                    values[name + ".Power"] = std::to_string(double(value.Power));
                } else {
                    values[name] = std::to_string(double(value));
                }
            },
            m.member);
    }
    // Textures by the file each is loaded from ("(none)": the program's own picture).
    for (const SceneTextureRow& row : SceneTextureRows) {
        const std::string& file = p.TextureFiles[IndexOf(row.id)];
        values[row.key] = file.empty() ? "(none)" : file;
    }
    return values;
}
