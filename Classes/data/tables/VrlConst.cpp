/*
 * Reads named settings from a CSV as raw text and converts a value each time it is asked for.
 */
#include "data/tables/VrlConst.h"

#include "data/tables/TableLine.h"

void VrlConst::init() {
    // emplace keeps the first row when a name occurs twice.
    forEachLine("vrl_const.csv", Header::NamesOnly,
                [this](const TableLine& line) { m_values.emplace(line.text("name"), line.text("value")); });
}

int VrlConst::getConstValue(std::string_view name) const {
    return Parse::toInt(valueOr(name, "0"));
}

float VrlConst::getConstFloat(std::string_view name) const {
    return static_cast<float>(Parse::toDouble(valueOr(name, "1")));
}

std::string VrlConst::getConstString(std::string_view name) const {
    return std::string(Parse::trim(valueOr(name, "")));
}

std::string_view VrlConst::valueOr(std::string_view name, std::string_view fallback) const {
    const auto found = m_values.find(name);
    // The view points into the map or at the caller's fallback, so it must not outlive either.
    return found == m_values.end() ? fallback : found->second;
}
