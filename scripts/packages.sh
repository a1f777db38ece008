# Sourced by the project's scripts: installs the Debian packages that they need and the machine lacks.

build_packages=(g++ cmake ninja-build)
test_packages=(libgtest-dev libgmock-dev libvterm-dev)

# install_missing PACKAGE...
install_missing() {
    # Elsewhere than on Debian and its kin the user installs them; CMake says what it cannot find.
    command -v dpkg-query >/dev/null || return 0

    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "The packages ${missing[*]} are missing, and without sudo they cannot be installed from here." >&2
            # A machine whose package lists are still empty finds nothing to install without the update.
            echo "As root, run: apt-get update && apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}
