// The browser figures of bench/web.sh (not a test).

import {mkdtempSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {box, cell, click, difference, digit, drag, FLAGS, serveSite} from '../tests/web/browser.mjs';
import {chromium} from '../tests/web/node_modules/playwright-core/index.mjs';
import {coldLoads as coldLoadsIn, ENGINES} from './web_engine_loads.mjs';

// Served by nginx, as a host serves it.
const server = await serveSite(process.env.MINUS_SITE);
const url = server.url;
const median = (v) => v.sort((a, b) => a - b)[Math.floor(v.length / 2)];

async function fresh(viewport = {width: 1024, height: 768}, hasTouch = true) {
  const context = await chromium.launchPersistentContext(mkdtempSync(join(tmpdir(), 'minus-bench-')), {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: FLAGS,
    viewport,
    hasTouch,
  });
  const page = context.pages()[0] || (await context.newPage());
  return {context, page};
}

// The same marks from a page of one line of text and nothing else: what any
// page costs in this browser on this machine, for comparison.
const floorSite = mkdtempSync(join(tmpdir(), 'minus-floor-'));
writeFileSync(
  join(floorSite, 'index.html'),
  `<!DOCTYPE html><html lang="de"><meta charset="utf-8">
<title>Minuskolonne</title><body><p>Minuskolonne</p><script>
performance.mark('minus-runtime-ready');
requestAnimationFrame(() => { performance.mark('minus-first-frame');
  setTimeout(() => performance.mark('minus-first-frame-painted')); });
</script></body></html>`,
);
const floor = await serveSite(floorSite);

// Cold loads: each in a context of its own, so nothing is cached and no service
// worker is there, in one browser started beforehand (its own start is not the
// page's). The page is only asked once it is on screen, by the protocol itself,
// so that no helper script is evaluated while it loads. The program's page and
// the one-line page take turns.
async function coldLoads(count, urls) {
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium', headless: true, args: FLAGS});
  const warm = await browser.newContext();
  await (await warm.newPage()).goto('about:blank');
  await warm.close();
  const loads = urls.map(() => []);
  for (let i = 0; i < count; ++i) {
    for (let u = 0; u < urls.length; ++u) {
      const context = await browser.newContext({viewport: {width: 1024, height: 768}, hasTouch: true});
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await page.goto(urls[u], {waitUntil: 'commit'});
      const {result} = await cdp.send('Runtime.evaluate', {
        awaitPromise: true,
        returnByValue: true,
        expression: `
        new Promise((done) => {
          const at = (name) => (performance.getEntriesByName(name)[0] || {}).startTime;
          const names = ['minus-runtime-ready', 'minus-first-frame', 'minus-first-frame-painted', 'first-contentful-paint'];
          const look = () => {
            if (names.every((n) => at(n) !== undefined)) done(names.map(at));
          };
          new PerformanceObserver(look).observe({entryTypes: ['mark', 'paint']});
          look();
        })`,
      });
      const [ready, frame, painted, contentful] = result.value;
      loads[u].push({ready, frame, painted, contentful});
      await context.close();
    }
  }
  await browser.close();
  return loads;
}

const [loads, floorLoads] = await coldLoads(20, [url, floor.url]);
const summary = (key, of = loads) => {
  const all = of.map((l) => l[key]);
  return `${median(all).toFixed(1)} ms (all: ${[...all]
    .sort((a, b) => a - b)
    .map((t) => t.toFixed(0))
    .join(' ')})`;
};
console.log(
  `first painted frame after navigation (the frame laid out and painted), median of 20 cold loads: ${summary('painted')}`,
);
console.log(`  that frame began (its animation-frame callback), median: ${summary('frame')}`);
console.log(`  the program compiled and ready to run, median: ${summary('ready')}`);
console.log(
  `  first contentful paint (the browser's record, after the compositor), median: ${summary('contentful')}`,
);
console.log(
  `  a page of one line, loaded in turn with it: painted ${summary('painted', floorLoads)};` +
    ` first contentful paint ${summary('contentful', floorLoads)}`,
);

// The same frame in the other engines a child meets, each load with nothing
// cached and no service worker; the ratio to the page of one line says what the
// program adds to what any page costs in that engine on this machine.
const ratio = (mine, floors) =>
  (median(mine.map((l) => l.painted)) / median(floors.map((l) => l.painted))).toFixed(2);
console.log(
  'first painted frame per engine, median of 20 cold loads: the trainer, the page of one line, their ratio',
);
console.log(
  `  Chromium (headless), the loads above: ${median(loads.map((l) => l.painted)).toFixed(1)} ms,` +
    ` ${median(floorLoads.map((l) => l.painted)).toFixed(1)} ms, ${ratio(loads, floorLoads)}`,
);
// The engine's own record of the first contentful paint, where it keeps one.
const contentful = (of) =>
  of[0].contentful === null ? 'not recorded by this engine' : summary('contentful', of);
for (const engine of ENGINES) {
  const [mine, floors] = await coldLoadsIn(engine.launch, 20, [url, floor.url]);
  console.log(
    `  ${engine.name}: ${median(mine.map((l) => l.painted)).toFixed(1)} ms,` +
      ` ${median(floors.map((l) => l.painted)).toFixed(1)} ms, ${ratio(mine, floors)}`,
  );
  console.log(
    `    the trainer: painted ${summary('painted', mine)}; its frame began ${summary('frame', mine)};` +
      ` program ready ${summary('ready', mine)}; first contentful paint ${contentful(mine)};` +
      ` the program's file fetched ${[...new Set(mine.map((l) => l.wasmFetches))].join(' or ')} times a load`,
  );
  console.log(
    `    the page of one line: painted ${summary('painted', floors)}; first contentful paint ${contentful(floors)}`,
  );
}
await floor.stop();

const {context, page} = await fresh();
await page.goto(url);
await page.waitForSelector('.window:not([hidden]) .ctl.button.drag');
await page.screenshot({path: 'bench/out/web-1024x768-touch.png'});
// From the pointer-up of a drop to the next frame, 20 drops with a real mouse of
// a right and a wrong digit in turn (the wrong one's box is in that frame too).
await page.evaluate(() => {
  window.dropFrames = [];
  let judged = 0;
  // The page's own listener is on the window's client area, so a listener on
  // the window itself runs when the drop has been judged (and a box opened).
  window.addEventListener('pointerup', () => {
    judged = performance.now();
  });
  document.addEventListener(
    'pointerup',
    (e) => {
      if (!e.target.closest('.client')) return; // a box's button
      const t0 = e.timeStamp;
      requestAnimationFrame(() => {
        const begun = performance.now();
        setTimeout(() => {
          const end = performance.now();
          window.dropFrames.push({total: end - t0, judging: judged - t0, frame: end - begun});
        });
      });
    },
    true,
  );
});
for (let i = 0; i < 20; ++i) {
  const right = (await difference(page)) % 10;
  await drag(page, digit(String(i % 2 ? (right + 1) % 10 : right)), cell('Ergebnis, Einer'));
  await page.waitForFunction((n) => window.dropFrames.length > n, i, {timeout: 15000});
  if (await page.locator('dialog[open]').count()) await (await box(page)).answer('OK');
}
const drops = await page.evaluate(() => window.dropFrames);
const part = (key) => drops.map((d) => d[key]);
const spread = (values) =>
  `median ${median([...values]).toFixed(2)} ms, max ${Math.max(...values).toFixed(2)}`;
console.log(
  `drop to the end of its frame, 20 drops: ${spread(part('total'))} (in order: ${part('total')
    .map((t) => t.toFixed(1))
    .join(' ')})`,
);
console.log(`  of which judging the drop (its handler, a box opened included): ${spread(part('judging'))}`);
console.log(
  `  and that frame's own work (style, layout, paint): ${spread(part('frame'))}; the rest waits for the display's next frame`,
);
// A tick of the catching game: the right ones digit dropped again and again
// earns the 50 points that open it; then the game's own timer is timed.
const notice = '.window:not([hidden]) [aria-description="Belohnung, zum Spielen anklicken"] >> visible=true';
for (let i = 0; i < 200 && !(await page.locator(notice).count()); ++i) {
  await drag(page, digit(String((await difference(page)) % 10)), cell('Ergebnis, Einer'));
  if (await page.locator('dialog[open]').count()) await (await box(page)).answer('OK');
}
await click(page, notice);
await (await box(page)).answer('OK');
await page.evaluate(() => {
  const tick = Module._minus_tick;
  Module._minus_tick = (id) => {
    window.gameTimer = id;
    Module._minus_tick = tick;
    return tick(id);
  };
});
await page.waitForFunction(() => window.gameTimer, null, {timeout: 20000});
const ticks = await page.evaluate(async () => {
  const handler = [];
  // A digit that jumps onto the cross is caught; the last catch opens a box.
  for (let i = 0; i < 1000 && !Minus.program.modal; ++i) {
    const t0 = performance.now();
    Module._minus_tick(window.gameTimer);
    handler.push(performance.now() - t0);
  }
  // With the repaint: a frame callback before the tick and one after it frame
  // the page's repaint of the canvas.
  const withPaint = [];
  for (let i = 0; i < 50 && !Minus.program.modal; ++i) {
    let before = 0;
    requestAnimationFrame(() => {
      before = performance.now();
    });
    const t0 = performance.now();
    Module._minus_tick(window.gameTimer);
    const t1 = performance.now();
    await new Promise((r) => requestAnimationFrame(() => r()));
    withPaint.push(t1 - t0 + performance.now() - before);
  }
  return {handler, withPaint};
});
const percentile = (v, p) => [...v].sort((a, b) => a - b)[Math.min(v.length - 1, Math.floor(v.length * p))];
console.log(
  `catching-game tick, handler, median of ${ticks.handler.length}: ${median([...ticks.handler]).toFixed(3)} ms` +
    ` (99th percentile ${percentile(ticks.handler, 0.99).toFixed(3)}, max ${Math.max(...ticks.handler).toFixed(3)});` +
    ` with the canvas repaint, median of ${ticks.withPaint.length}:` +
    ` ${median(ticks.withPaint).toFixed(3)} ms (max ${Math.max(...ticks.withPaint).toFixed(3)})`,
);
await page.screenshot({path: 'bench/out/web-1024x768-catching.png'});
const memory = await page.evaluate(() => wasmMemory.buffer.byteLength);
console.log(`WASM memory: ${(memory / 1048576).toFixed(2)} MiB`);
const cdp = await context.newCDPSession(page);
await cdp.send('Performance.enable');
const task = async () =>
  (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
const before = await task();
await new Promise((r) => setTimeout(r, 3000));
console.log(`CPU busy while idle for 3 s: ${(((await task()) - before) * 1000).toFixed(1)} ms`);
await context.close();

const big = await fresh({width: 1920, height: 1080}, false);
await big.page.goto(url);
await big.page.waitForSelector('.window:not([hidden]) .ctl.button.drag');
await big.page.screenshot({path: 'bench/out/web-1920x1080.png'});
await big.context.close();
await server.stop();
console.log('screenshots: bench/out/web-1024x768-touch.png bench/out/web-1920x1080.png');
