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
        m_dir = pattern;
        engine::Files::setWritableDir(m_dir);
    }
    ~Sandbox() { std::filesystem::remove_all(m_dir); }

private:
    std::filesystem::path m_dir;
};
