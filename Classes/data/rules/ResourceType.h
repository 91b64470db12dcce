#pragma once

// What is spent and gained. Tables and messages carry these as plain integers, so they convert to int.
namespace ResourceType {
enum : int {
    Exp = 1,
    Yuanbao = 2,
    Silver = 3,
    Food = 4,
    Worker = 5,  // a busy worker freed with yuanbao
    Glory = 6,
};
}  // namespace ResourceType
