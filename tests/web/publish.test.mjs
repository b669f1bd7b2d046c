// A new version as a teacher publishes it, reaching a child who visited before:
// the site served by nginx as a static host serves it, every file cacheable for
// a day; and the site on a school's own server, under a path of its own.

import assert from 'node:assert/strict';
import {
  appendFileSync,
  cpSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  utimesSync,
  writeFileSync,
} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {sealSite} from '../../scripts/seal-site.mjs';
import {builtSite, launchChromium, serveSite, WAIT} from './browser.mjs';

const T = {timeout: 180000};
const DAY = 86400;
let browser;
let scratch;
before(async () => {
  browser = await launchChromium();
  scratch = mkdtempSync(join(tmpdir(), 'minus-publish-'));
});
after(async () => {
  await browser.close();
  rmSync(scratch, {recursive: true, force: true});
});

// The built site as version n: its page carries a mark of n, and its program a
// custom section holding n, so page and program both differ from every other
// version's. Sealed as the build seals it.
function version(n) {
  const dir = join(scratch, `v${n}`);
  cpSync(builtSite(), dir, {recursive: true});
  const page = join(dir, 'index.html');
  writeFileSync(
    page,
    readFileSync(page, 'utf8').replace(
      '<meta charset="utf-8">',
      `<meta charset="utf-8">\n<meta name="minus-build" content="${n}">`,
    ),
  );
  const program = readdirSync(dir).find((f) => f.endsWith('.wasm'));
  const name = Buffer.from('minus-build');
  const payload = Buffer.from(String(n));
  // A custom section: id 0, its size, then its name's length, name and payload.
  appendFileSync(
    join(dir, program),
    Buffer.concat([Buffer.from([0, 1 + name.length + payload.length, name.length]), name, payload]),
  );
  return {n, dir, ...sealSite(dir)};
}

// What the upload of a version does to the folder the server serves; `only`
// copies those files alone (an upload halfway through). Every file keeps one and
// the same time, as a deployment that makes its files reproducible leaves them:
// a worker's script of the same size then has the same validators (nginx's ETag
// and Last-Modified) in every version, and asking whether it changed says no.
const PUBLISHED = new Date('2026-01-01T08:00:00Z');
function publish(v, served, only) {
  if (!only) rmSync(served, {recursive: true, force: true});
  cpSync(only ? join(v.dir, only) : v.dir, only ? join(served, only) : served, {recursive: true});
  for (const file of readdirSync(served)) utimesSync(join(served, file), PUBLISHED, PUBLISHED);
}

// Opens the page as a returning child does, and says which version runs: the
// page's mark, the program it names and the program it fetched and started.
async function visit(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  // How each new worker found during the visit ended: 'activated' or 'redundant'.
  await page.addInitScript(() => {
    window.minusUpdates = [];
    navigator.serviceWorker?.getRegistration().then((reg) =>
      reg?.addEventListener('updatefound', () => {
        const worker = reg.installing;
        const index = window.minusUpdates.push(worker.state) - 1;
        worker.addEventListener('statechange', () => {
          window.minusUpdates[index] = worker.state;
        });
      }),
    );
  });
  await page.goto(url);
  await page.waitForSelector('.window:not([hidden]) .ctl.button.drag', WAIT).catch((e) => {
    throw new Error(`${url}: ${e.message}\n${errors.join('\n')}`);
  });
  await lookedForNewVersion(page);
  const seen = await page.evaluate(() => ({
    build: Number(document.querySelector('meta[name=minus-build]')?.content),
    named: document.querySelector('meta[name=minus-program]').content,
    fetched: performance
      .getEntriesByType('resource')
      .filter((e) => e.name.endsWith('.wasm'))
      .map((e) => new URL(e.name).pathname.split('/').pop()),
  }));
  assert.deepEqual(errors, []);
  return {page, ...seen};
}

// Waits until the page's own look for a new version has been answered, with no
// worker that the page knows of installing or waiting.
function lookedForNewVersion(page) {
  return page.waitForFunction(
    async () => {
      if (performance.getEntriesByName('minus-update-checked').length === 0) return false;
      const reg = await navigator.serviceWorker.getRegistration();
      return !reg?.installing && !reg?.waiting;
    },
    null,
    {polling: 50, timeout: 60000},
  );
}

// Waits until the service worker that keeps the version is the active one, with
// none installing or waiting after it.
function controlledBy(page, version) {
  return page.evaluate(
    async ([version, timeout]) => {
      const settled = async () => {
        const reg = await navigator.serviceWorker.getRegistration();
        return Boolean(
          reg?.active &&
            reg.active.state === 'activated' &&
            !reg.installing &&
            !reg.waiting &&
            navigator.serviceWorker.controller &&
            (await caches.keys()).includes(version),
        );
      };
      // Looked at again whenever a worker or the cache may have changed.
      for (const end = Date.now() + timeout; !(await settled()); ) {
        if (Date.now() > end) {
          const reg = await navigator.serviceWorker.getRegistration();
          throw new Error(
            `no service worker of ${version} took over: active ${reg?.active?.state}, installing ${reg?.installing?.state}, waiting ${reg?.waiting?.state}, controller ${Boolean(navigator.serviceWorker.controller)}, caches ${(await caches.keys()).join(' ')}`,
          );
        }
        await new Promise((next) => setTimeout(next, 50));
      }
    },
    [version, 60000],
  );
}

// Says how the new workers found during a visit ended, once at least `count` of
// them were found and each has ended: the page's look is answered when the
// browser has begun installing what it found, and the page hears of it a little
// later. The browser may also look on its own, once more.
async function updatesEnded(page, count) {
  const ended = (count) =>
    window.minusUpdates.length >= count &&
    window.minusUpdates.every((state) => state === 'activated' || state === 'redundant');
  await page.waitForFunction(ended, count, {polling: 50, timeout: 60000}).catch(() => undefined);
  return page.evaluate(() => window.minusUpdates);
}

function assertWhole(seen, v) {
  assert.equal(seen.build, v.n, 'the page of that version');
  assert.equal(seen.named, v.program, 'the page names its own program');
  assert.deepEqual(seen.fetched, [v.program], 'and runs it');
}

test(
  'a new version reaches a returning child whole, by the visit after next, even where its files keep their time; a half upload never mixes',
  T,
  async () => {
    const [v1, v2, v3] = [1, 2, 3].map(version);
    const served = join(scratch, 'served');
    publish(v1, served);
    let server = await serveSite(served, {maxAge: DAY});
    const context = await browser.newContext();
    try {
      const first = await visit(context, server.url);
      assertWhole(first, v1);
      await controlledBy(first.page, v1.version);
      await first.page.close();

      // The browser's HTTP cache holds version 1 for a day; version 2 goes up.
      publish(v2, served);
      const second = await visit(context, server.url);
      assertWhole(second, v1);
      await controlledBy(second.page, v2.version);
      assert.deepEqual(await updatesEnded(second.page, 1), ['activated']);
      await second.page.close();
      const third = await visit(context, server.url);
      assertWhole(third, v2);
      assert.deepEqual(await updatesEnded(third.page, 0), [], 'nothing new to find');
      await third.page.close();

      // Version 3's service worker is up before the rest of it: whoever looks, the
      // page or the browser, installs nothing of it, and version 2 stays whole.
      publish(v3, served, 'sw.js');
      const halfway = await visit(context, server.url);
      assertWhole(halfway, v2);
      const tries = await updatesEnded(halfway.page, 1);
      assert.ok(tries.length > 0 && tries.every((state) => state === 'redundant'), `tries: ${tries}`);
      await controlledBy(halfway.page, v2.version);
      await halfway.page.close();

      // Once the upload is whole, the next visit finds it, if the browser's own
      // look has not found it already; the visit after runs it.
      publish(v3, served);
      const complete = await visit(context, server.url);
      assertWhole(complete, complete.build === v3.n ? v3 : v2);
      await controlledBy(complete.page, v3.version);
      await complete.page.close();
      assertWhole(await visit(context, server.url), v3);

      // Offline, the child keeps the version they have.
      const url = server.url;
      await server.stop();
      server = null;
      assertWhole(await visit(context, url), v3);
    } finally {
      await context.close();
      if (server) await server.stop();
    }
  },
);

test("on a school's own nginx under /mathe/minus/ the page plays, and plays on offline", T, async () => {
  // The lines served through are the very lines the README gives a teacher.
  const lines = readFileSync(new URL('../../data/web/nginx-minuskolonne.conf', import.meta.url), 'utf8');
  assert.ok(
    readFileSync(new URL('../../README.md', import.meta.url), 'utf8').includes(lines),
    'the README gives the nginx lines that are tested',
  );
  let server = await serveSite(builtSite(), {school: true});
  const context = await browser.newContext();
  try {
    const headers = await (
      await fetch(server.url + readdirSync(builtSite()).find((f) => f.endsWith('.wasm')))
    ).headers;
    assert.equal(headers.get('content-type'), 'application/wasm');
    assert.match(headers.get('cache-control'), /immutable/);
    assert.equal((await fetch(server.url)).headers.get('cache-control'), 'no-cache');

    const first = await visit(context, server.url);
    const scope = await first.page.evaluate(async () => (await navigator.serviceWorker.ready).scope);
    assert.equal(new URL(scope).pathname, '/mathe/minus/');
    await first.page.waitForFunction(() => Boolean(navigator.serviceWorker.controller), null, WAIT);
    const url = server.url;
    await server.stop();
    server = null;
    const offline = await visit(context, url);
    assert.equal(offline.named, first.named);
  } finally {
    await context.close();
    if (server) await server.stop();
  }
});
