# wt_sources(<variable> <folder>...): every source file below the folders, so a new file needs no list edited.
function(wt_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The standard headers that nearly every file needs, for precompiling.
set(WT_COMMON_HEADERS
    <algorithm> <any> <array> <atomic> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <set> <string> <string_view> <unordered_map> <vector> <fmt/core.h>)
