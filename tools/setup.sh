# Shared by the project's commands: installs missing packages and builds a preset. Source it; do not run it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '==> %s\n' "$*" >&2; }

# Started without a HOME (from cron, or through env -i), the caches and the saves still go to the user's home.
export HOME=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    local package missing=() sudo=()
    for package in $(awk -v wanted=" $* " '/^#/ {next} /^\[/ {on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next} on' \
        "$root/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "Some packages are missing, and without sudo only root can install them:"
            say "apt-get install --no-install-recommends ${missing[*]}"
            exit 1
        fi
        sudo=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    # What goes wrong is on standard error; the rest is a page of unpacking.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]: with CMAKE_BUILD_PARALLEL_LEVEL set, ninja runs that many jobs instead of one per core.
build() {
    local preset=$1
    shift
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        say "Configuring build/$preset (the first build takes a few minutes)"
        cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    fi
    say "Building"
    ninja -C "$root/build/$preset" ${CMAKE_BUILD_PARALLEL_LEVEL:+-j "$CMAKE_BUILD_PARALLEL_LEVEL"} "$@" >&2
}
