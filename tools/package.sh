#!/usr/bin/env bash
# Builds the release and makes the Debian package of it: build/release/dunvarra_<version>_<arch>.deb.
# Its dependencies are computed by dpkg-shlibdeps from what the game links. Quick once the release
# is built: CPack strips the game and packs what `cmake --install` would install.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-8}" --target dunvarra icons package_docs
rm -f build/release/dunvarra_*.deb
if ! log=$(cd build/release && cpack --config CPackConfig.cmake 2>&1); then
  echo "$log" >&2
  exit 1
fi
package=$(ls build/release/dunvarra_*.deb)
echo "package: $package"
if command -v lintian >/dev/null; then
  lintian --fail-on error "$package"
fi
