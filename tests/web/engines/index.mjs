// The three engines a child meets, each behind the same driver (driver.mjs).
// MINUS_ENGINES=chromium,webkit (for instance) picks some of them.
import * as chromium from './chromium.mjs';
import * as firefox from './firefox.mjs';
import * as webkit from './webkit.mjs';

const ALL = {chromium, firefox, webkit};

export function engines() {
  const names = (process.env.MINUS_ENGINES || Object.keys(ALL).join(',')).split(',').map((n) => n.trim());
  for (const n of names) {
    if (!ALL[n])
      throw new Error(`MINUS_ENGINES names no engine "${n}"; known: ${Object.keys(ALL).join(', ')}`);
  }
  return names.map((n) => ({id: n, launch: ALL[n].launch}));
}
