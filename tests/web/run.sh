#!/usr/bin/env bash
# The browser tests: builds the site if it is not up to date, then drives it in
# Debian's Chromium with Playwright under Node's test runner; the core of them
# (core.test.mjs) also in Firefox ESR and in WebKitGTK, the latter on an Xvfb display
# of its own.
set -euo pipefail
cd "$(dirname "$0")/../.."
# The build's own messages stay in the test's output: a site that cannot be built
# says why.
if ! site=$(scripts/build-web --test | tail -n 1) || [ ! -f "$site/index.html" ]; then
  echo "The site could not be built (scripts/build-web, messages above)." >&2
  exit 1
fi
export MINUS_SITE="$site" PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
exec node --test --test-concurrency=1 --test-timeout=300000 tests/web/*.test.mjs
