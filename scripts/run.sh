#!/usr/bin/env bash
# Sets up, builds and starts Orvak.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
orvak_install_packages
orvak_build "$ORVAK_ROOT/build" -DORVAK_TESTS=OFF
exec "$ORVAK_ROOT/build/orvak"
