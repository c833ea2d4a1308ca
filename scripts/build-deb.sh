#!/usr/bin/env bash
# Builds the Debian package build-deb/varerazezidedev_<version>_<arch>.deb
# from the checkout: the programs without tests, with Debian's hardening
# flags, installed under /usr and packed by CPack.
#
#   scripts/build-deb.sh
#   sudo apt install ./build-deb/varerazezidedev_1.0.0_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run deb
jobs="$(nproc)"; [ "$jobs" -gt 8 ] && jobs=8
# Debian's compiler and linker flags (stack protector, fortified functions,
# read-only relocations, bind now), as a package built by Debian gets them.
# They go after the project's own flags; the floating-point options stay.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
      -DVARERAZEZIDEDEV_TESTS=OFF \
      -DCMAKE_CXX_FLAGS="$cflags" -DCMAKE_C_FLAGS="$cflags" \
      -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build build-deb -j"$jobs"
(cd build-deb && cpack -G DEB >/dev/null)
version="$(sed -n 's/^project(Varerazezidedev VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
package="build-deb/varerazezidedev_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || { echo "build-deb.sh: $package was not made" >&2; exit 1; }
echo "$package"
