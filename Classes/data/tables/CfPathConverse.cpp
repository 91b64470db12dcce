/*
 * Creates the one shared instance on first use and leaves finding a table to engine::Files.
 */
#include "data/tables/CfPathConverse.h"

#include "engine/base/Files.h"

const CfPathConverse* CfPathConverse::getInstance() {
    static const CfPathConverse instance;
    return &instance;
}

std::filesystem::path CfPathConverse::getPathConverse(std::string_view fileName) const {
    return engine::Files::findResource(fileName);
}
