#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"

// A stopped clock, seeded chance and a writable directory that goes with the process.
struct Sandbox {
    Sandbox() {
        engine::Clock::set(1'781'056'800'000'000);
        engine::Random::seed(1);
        std::string pattern = std::filesystem::temp_directory_path() / "walledtown-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        engine::Files::setWritableDir(pattern);
    }
    ~Sandbox() { std::filesystem::remove_all(engine::Files::writableDir()); }
};
