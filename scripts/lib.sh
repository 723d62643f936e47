# shellcheck shell=bash
# What the commands share. Sourcing it makes the shell strict and moves to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

readonly MEGABYTES_PER_BUILD_JOB=900

say() {
    echo "$*" >&2
}

fail() {
    say "$*"
    exit 1
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

missing_packages() {
    local package
    grep -vE '^(#|$)' scripts/packages.txt | while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || echo "$package"
    done
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: install the equivalents of scripts/packages.txt yourself."
        return
    fi
    local missing
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} > 0)) || return 0
    say "Installing ${missing[*]}"
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# The memory that is free, or the container's limit when that is lower.
usable_megabytes() {
    local free limit
    free=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit >> 20 < free)); then echo $((limit >> 20)); else echo "$free"; fi
}

# One job for each core, as far as the memory goes. CMAKE_BUILD_PARALLEL_LEVEL overrides it.
job_count() {
    local cores jobs
    cores=$(nproc)
    jobs=$(($(usable_megabytes) / MEGABYTES_PER_BUILD_JOB))
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((jobs < 1 ? 1 : jobs < cores ? jobs : cores))}"
}

# A command that outlives its bound gets a terminating signal, and a kill this much later.
readonly GRACE_SECONDS=20

# bounded SECONDS COMMAND...: runs the command, and ends it, with all that it started, once it outlives that
# time; the standard error then says so in a line that begins with "timeout: sending signal".
bounded() {
    local seconds=$1
    shift
    timeout --verbose --kill-after="$GRACE_SECONDS" "$seconds" "$@"
}

# build PRESET [TARGET...]: reports on the standard error, which leaves the output to the command's results.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build --preset "$preset" --parallel "$(job_count)" --target "${@:-all}" >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    build "$preset"
    ctest --preset "$preset" --parallel "$(job_count)" "$@"
}
