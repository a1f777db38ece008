# Sourced by ./test and scripts/lint: the build under the sanitizers that the tests run in, and from
# which clang-tidy reads the compiler flags. One setting for both, so that neither undoes the other's build.

# configure_test_build: installs what it needs and writes build/test, or brings it up to date.
configure_test_build() {
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    cmake -S . -B build/test -G Ninja --log-level=WARNING \
        -DCMAKE_BUILD_TYPE=Debug -DFILER_SANITIZE=ON -DFILER_WERROR=ON
}
