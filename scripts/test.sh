#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Numerilo and runs every test: once in an
# optimised build, once more with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
numerilo_install_missing

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Any sanitizer report fails the test that caused it.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=abort_on_error=0:detect_leaks=1

# Every test is built: a missing GoogleTest, Qt Test, private header or
# speech-dispatcher's client library fails here instead of passing with fewer tests.
start=$(date +%s)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMERILO_ALL_TESTS=ON
numerilo_build cmake --build build -j "$jobs"
numerilo_step "optimised build" "$start"
start=$(date +%s)
numerilo_tests ctest --test-dir build --output-on-failure -j "$jobs"
numerilo_step "its tests" "$start"

start=$(date +%s)
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMERILO_SANITIZE=ON -DNUMERILO_ALL_TESTS=ON
numerilo_build cmake --build build-sanitize -j "$jobs"
numerilo_step "sanitizers' build" "$start"
start=$(date +%s)
numerilo_tests ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
numerilo_step "its tests" "$start"
