#pragma once

#include <filesystem>
#include <string_view>

// Finds the packaged copy of a table, and holds the factor by which every build time is multiplied.
class CfPathConverse {
public:
    static const CfPathConverse* getInstance();
    std::filesystem::path getPathConverse(std::string_view fileName) const;

    float m_buildTimeFactor = 1.0f;
};
