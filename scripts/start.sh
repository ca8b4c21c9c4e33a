#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Numerilo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
numerilo_install_missing

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target Numerilo
exec ./build/Numerilo
