#!/usr/bin/env bash
# Sets up, builds and starts Orvak.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
orvak_install_packages
orvak_build "$ORVAK_ROOT/build" -DORVAK_TESTS=OFF
# Positions on screen are needed, which Wayland does not give: run through XWayland there.
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ]; then export QT_QPA_PLATFORM=xcb; fi
exec "$ORVAK_ROOT/build/orvak"
