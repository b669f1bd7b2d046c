#!/usr/bin/env bash
# The browser tests: builds the site if it is not up to date, then drives it in
# Debian's Chromium with Playwright under Node's test runner.
set -euo pipefail
cd "$(dirname "$0")/../.."
site=$(scripts/build-web 2>/dev/null | tail -n 1)
export MINUS_SITE="$site" PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
exec node --test --test-concurrency=1 --test-timeout=300000 tests/web/*.test.mjs
