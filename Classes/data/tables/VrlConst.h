/*
 * Declares a lookup of settings kept as text, whose type is chosen by the getter that reads them.
 */
#pragma once

#include "data/tables/InfoBase.h"

// The named tunables.
class VrlConst : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    // When absent: 0, 1.0 and "".
    int getConstValue(std::string_view name) const;
    float getConstFloat(std::string_view name) const;
    std::string getConstString(std::string_view name) const;

private:
    std::string_view valueOr(std::string_view name, std::string_view fallback) const;

    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, std::string, std::less<>> m_values;
};
