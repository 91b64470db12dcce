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
# Only the help says how to play as someone else.
"$game" --help | grep -q -- "--account.*another name to switch" || failures=1

# The language is settled before the window opens. expect_language SETTING LOCALE FOLDER OPTION...
expect_language() {
    LC_ALL= LC_MESSAGES= LANG=$2 expect_refusal display --data-dir "$data/$3" "${@:4}"
    grep -q "key=\"local\" value=\"$1\"" "$data/$3/settings.xml" || { echo "wrong language: $*" && failures=1; }
}

expect_language 1 zh_CN.UTF-8 first
expect_language 1 de_DE.UTF-8 first
expect_language 2 zh_CN.UTF-8 first --lang en
expect_language 2 de_DE.UTF-8 second
echo '<settings><setting key="lo' >"$data/second/settings.xml"
expect_language 1 zh_TW.UTF-8 second

# --print-lang answers with the language that the game would take, and changes nothing. expect_printed WORD LOCALE
# FOLDER OPTION...
expect_printed() {
    local printed
    printed=$(LC_ALL= LC_MESSAGES= LANG=$2 "$game" --data-dir "$data/$3" --print-lang "${@:4}")
    [[ $printed == "$1" ]] || { echo "--print-lang $*: $printed" && failures=1; }
}
expect_printed zh zh_CN.UTF-8 third
expect_printed en de_DE.UTF-8 third
expect_printed en zh_CN.UTF-8 third --lang en
[[ ! -e $data/third ]] || { echo "--print-lang wrote to its data directory" && failures=1; }
expect_printed zh de_DE.UTF-8 second
exit $failures
