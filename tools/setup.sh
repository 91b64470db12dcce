# Shared by the project's commands: installs missing packages and builds a preset. Source it; do not run it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '==> %s\n' "$*" >&2; }

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    local package missing=() sudo=()
    for package in $(awk -v wanted=" $* " '/^#/ {next} /^\[/ {on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next} on' \
        "$root/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    say "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        say "Configuring build/$preset (the first build takes a few minutes)"
        cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    fi
    say "Building"
    ninja -C "$root/build/$preset" "$@" >&2
}
