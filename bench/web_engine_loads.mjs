// Cold loads in Firefox and WebKit for bench/web.sh (not a test), through the
// engines of the browser tests (tests/web/engines/): each load in a page with
// nothing cached and no service worker, the pages given taking turns, read from
// the page's own performance marks.
import {launch as firefox} from '../tests/web/engines/firefox.mjs';
import {launch as webkit} from '../tests/web/engines/webkit.mjs';

export const ENGINES = [
  {name: 'Firefox ESR (headless)', launch: firefox},
  {name: 'WebKitGTK MiniBrowser (on Xvfb)', launch: webkit},
];

// The marks once they are all there, the engine's first contentful paint where
// it keeps paint timing (null where not), and how often the program's file was
// fetched (a preload the engine does not hand to the program's own fetch costs a
// second download).
function marks() {
  const names = ['minus-runtime-ready', 'minus-first-frame', 'minus-first-frame-painted'];
  const paints = PerformanceObserver.supportedEntryTypes.includes('paint');
  if (paints) names.push('first-contentful-paint');
  const at = (name) => performance.getEntriesByName(name)[0]?.startTime;
  return new Promise((done, fail) => {
    const look = () => {
      if (names.every((n) => at(n) !== undefined)) {
        done({
          ready: at(names[0]),
          frame: at(names[1]),
          painted: at(names[2]),
          contentful: paints ? at('first-contentful-paint') : null,
          wasmFetches: performance.getEntriesByType('resource').filter((r) => r.name.endsWith('.wasm'))
            .length,
        });
      }
    };
    new PerformanceObserver(look).observe({entryTypes: paints ? ['mark', 'paint'] : ['mark']});
    look();
    setTimeout(
      () => fail(new Error(`marks missing after 30 s: ${names.filter((n) => at(n) === undefined)}`)),
      30000,
    );
  });
}

// For each URL, the marks of COUNT cold loads.
export async function coldLoads(launch, count, urls) {
  const browser = await launch();
  try {
    const loads = urls.map(() => []);
    for (let i = 0; i < count; ++i) {
      for (let u = 0; u < urls.length; ++u) {
        const {page, close} = await browser.fresh();
        await page.goto(urls[u]);
        loads[u].push(await page.evaluate(marks));
        await close();
      }
    }
    return loads;
  } finally {
    await browser.close();
  }
}
