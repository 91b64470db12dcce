#!/usr/bin/env bash
# The desktop program turns down what it cannot do with one clear line and a failing status.
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0

# expect_refusal WORDS OPTION...
expect_refusal() {
    local words=$1 output
    shift
    if output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" "$@" 2>&1) ||
        [[ $output != walledtown:*$words* || $output == *$'\n'* ]]; then
        echo "walledtown $*: $output"
        failures=1
    fi
}

expect_refusal --frobnicate --frobnicate
expect_refusal --size --size 10x10
expect_refusal --size --size big
expect_refusal --server --server localhost
expect_refusal --lang --lang fr
expect_refusal --account --account a,b
expect_refusal "cannot write" --data-dir /dev/null/town
expect_refusal display --data-dir "$data"
"$game" --help | grep -q -- --data-dir || failures=1
exit $failures
