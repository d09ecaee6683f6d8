#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Jestorama developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs `reuse lint` on the source tree: every file names its copyright holder
# and licence (a header, or .reuse/dep5), and every licence named has its text
# in LICENSES/. Skips (exit 77) where reuse is not installed.
# Usage: reuse_lint.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

if ! command -v reuse >/dev/null; then
  echo "SKIP: reuse is not installed (Debian package reuse; tools/install-deps test installs it)"
  exit 77
fi
# Outside a git checkout reuse cannot tell build output from sources.
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIP: $source_dir is not a git checkout, so reuse would lint build folders too"
  exit 77
fi
cd "$source_dir"
reuse lint
