# What ./play and ./check share: installing packages and building. Sourced from the project's root.

# install_packages [test]: installs what is missing of packages.txt; the test packages only when asked.
install_packages() {
    local wanted installed missing
    wanted=$(awk -v with="${1:-}" '!/^#/ && NF && ($2 == "" || $2 == with) { print $1 }' packages.txt | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure yourself that the likes of packages.txt are installed." >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TESTS: configures when needed, then builds and bakes. TESTS is ON or OFF.
build() {
    local preset=$1 folder=$2 tests=$3
    # A folder that has the tests keeps them, so that ./play after ./check configures nothing anew.
    if [[ ! -f $folder/build.ninja ]] || { [[ $tests == ON ]] && ! grep -q '^VALE_TESTS:BOOL=ON' "$folder/CMakeCache.txt"; }; then
        cmake --preset "$preset" -DVALE_TESTS="$tests" --log-level=WARNING
    fi
    cmake --build "$folder" --parallel "$(nproc)" "${@:4}"
}
