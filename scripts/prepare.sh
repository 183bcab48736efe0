# Shared by ./play and ./check: installs what is missing and builds a preset.
# shellcheck shell=bash

step() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

missing_packages() {
    local wanted installed
    wanted=$(grep -v '^\s*\(#\|$\)' packages.txt | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort)
    # An npm that came with another Node.js will do; Debian's would conflict with it.
    if command -v npm >/dev/null; then wanted=$(grep -vx npm <<<"$wanted"); fi
    comm -23 <(echo "$wanted") <(echo "$installed")
}

install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    if ((${#missing[@]} > 0)); then
        step "Installing ${missing[*]}"
        ((EUID == 0)) || as_root=(sudo)
        "${as_root[@]}" apt-get update -qq
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y --no-install-recommends "${missing[@]}"
    fi
    if ! cmp -s package-lock.json node_modules/.installed-lock; then
        step "Installing the typeface and the icon set"
        npm ci --ignore-scripts --no-audit --no-fund
        cp package-lock.json node_modules/.installed-lock
    fi
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    if [[ ! -f $folder/build.ninja ]]; then
        step "Configuring"
        cmake --preset "$preset"
    fi
    step "Building"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
