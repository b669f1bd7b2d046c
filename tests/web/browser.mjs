// What every browser test shares: the site served by nginx on a free loopback
// port, as a static host serves it, Debian's Chromium driven by Playwright, and
// the moves of a child at the page.

import {spawn} from 'node:child_process';
import {mkdtempSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before} from 'node:test';
import {chromium} from 'playwright-core';

// Every wait ends: a box nobody closes fails the test instead of hanging it.
export const WAIT = {timeout: 15000};

// Debian's Chromium, with nothing of its own leaving the machine: it still asks
// Google for component updates and account cookies despite the first flags, so
// their addresses are bent to the discard port of the loopback address.
export const FLAGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--component-updater=url-source=http://127.0.0.1:9/',
  '--gaia-url=http://127.0.0.1:9/',
];

export function builtSite() {
  const site = process.env.MINUS_SITE;
  if (!site) throw new Error('MINUS_SITE names the site folder (scripts/build-web prints it)');
  return site;
}

// A port of the loopback address that nobody uses now.
export function freePort() {
  return new Promise((ok, fail) => {
    const probe = createServer()
      .once('error', fail)
      .listen(0, '127.0.0.1', () => {
        const {port} = probe.address();
        probe.close(() => ok(port));
      });
  });
}

// Serves the site folder with Debian's nginx (scripts/serve-site), by default as
// a typical static host: every file may be cached for ten minutes. {maxAge} sets
// another lifetime; {school: true} serves it under /mathe/minus/ through the
// lines the README gives a school's own server. Resolves once it answers.
export async function serveSite(site, {maxAge = 600, school = false} = {}) {
  const script = new URL('../../scripts/serve-site', import.meta.url).pathname;
  for (let attempt = 0; ; ++attempt) {
    const port = await freePort();
    const args = [site, '--port', String(port), ...(school ? ['--school'] : ['--max-age', String(maxAge)])];
    const server = spawn(script, args, {stdio: ['ignore', 'ignore', 'pipe']});
    let messages = '';
    server.stderr.on('data', (d) => {
      messages += d;
    });
    const exited = new Promise((done) => server.once('exit', done));
    const url = `http://127.0.0.1:${port}${school ? '/mathe/minus/' : '/'}`;
    const answered = await Promise.race([exited.then(() => false), untilAnswered(url)]);
    if (answered) {
      return {
        url,
        async stop() {
          server.kill('SIGTERM');
          await exited;
        },
      };
    }
    // Another process took the port in between: try another one.
    if (attempt < 3 && /Address already in use/.test(messages)) continue;
    server.kill('SIGTERM');
    throw new Error(`nginx did not serve the site: ${messages}`);
  }
}

// Asks until the server answers, for at most 15 s.
async function untilAnswered(url) {
  for (const end = Date.now() + WAIT.timeout; Date.now() < end; ) {
    const answer = await fetch(url).catch(() => null);
    if (answer?.ok) return true;
    await new Promise((next) => setTimeout(next, 50));
  }
  throw new Error(`no answer from ${url}`);
}

// Debian's Chromium without a profile, for tests that need contexts of their own
// (a phone's or a tablet's screen each).
export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.MINUS_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: FLAGS,
  });
}

// A phone's or a tablet's screen as its browser lays a page out: a mobile layout
// viewport, touch, and that many device pixels to a CSS pixel.
export function mobileContext(browser, {width, height, dpr}) {
  return browser.newContext({
    viewport: {width, height},
    isMobile: true,
    hasTouch: true,
    deviceScaleFactor: dpr,
  });
}

// The built site served by nginx and a Chromium of its own, for a test file that
// makes its own contexts (a device's screen, a fresh visit).
export async function siteAndChromium() {
  const server = await serveSite(builtSite());
  const browser = await launchChromium();
  return {
    url: server.url,
    browser,
    async stop() {
      await browser.close();
      await server.stop();
    },
  };
}

// The same, started before the first test of the file and stopped after its
// last: its url and browser are there once the tests run.
export function siteAndChromiumForTheFile() {
  const shared = {};
  before(async () => Object.assign(shared, await siteAndChromium()));
  after(() => shared.stop?.());
  return shared;
}

export async function start() {
  const server = await serveSite(builtSite());
  const url = server.url;
  const userDataDir = mkdtempSync(join(tmpdir(), 'minus-chromium-'));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: process.env.MINUS_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: FLAGS,
    viewport: {width: 1024, height: 768},
    hasTouch: true,
  });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: url});
  return {
    url,
    context,
    async stop() {
      await context.close();
      await server.stop();
    },
  };
}

// A fresh page on the trainer; page and console errors are collected. In a
// context of its own when one is given; `link` is what follows the site's address
// ("?verfahren=abziehen").
export async function openTrainer(env, {viewport, context = env.context, link = ''} = {}) {
  const page = await context.newPage();
  if (viewport) await page.setViewportSize(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(`console: ${m.text()}`);
  });
  await page.goto(env.url + link);
  await page.waitForSelector(shown('.ctl.button.drag'), WAIT);
  return {page, errors};
}

// A selector within the windows that are shown.
export const shown = (selector) => `.window:not([hidden]) ${selector}`;
export const cell = (role) => shown(`[aria-description="${role}"] >> visible=true`);
export const button = (text) => shown(`.ctl.button[aria-label="${text}"] >> visible=true`);
export const digit = (d) => shown(`.ctl.button.drag >> text="${d}"`);

async function centre(page, selector) {
  const box = await page.locator(selector).first().boundingBox(WAIT);
  if (!box) throw new Error(`not on screen: ${selector}`);
  return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

// Drags from one element to another, with the mouse, a finger or a pen.
export async function drag(page, from, to, pointer = 'mouse') {
  const a = await centre(page, from);
  const b = await centre(page, to);
  const steps = 6;
  const at = (i) => ({x: a.x + ((b.x - a.x) * i) / steps, y: a.y + ((b.y - a.y) * i) / steps});
  if (pointer === 'mouse') {
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    for (let i = 1; i <= steps; ++i) await page.mouse.move(at(i).x, at(i).y);
    await page.mouse.up();
    return;
  }
  const cdp = await page.context().newCDPSession(page);
  try {
    if (pointer === 'touch') {
      const touch = (type, p) =>
        cdp.send('Input.dispatchTouchEvent', {type, touchPoints: p ? [{x: p.x, y: p.y, id: 1}] : []});
      await touch('touchStart', a);
      for (let i = 1; i <= steps; ++i) await touch('touchMove', at(i));
      await touch('touchEnd');
    } else {
      const pen = (type, p, buttons) =>
        cdp.send('Input.dispatchMouseEvent', {
          type,
          x: p.x,
          y: p.y,
          button: 'left',
          buttons,
          clickCount: 1,
          pointerType: 'pen',
        });
      await pen('mousePressed', a, 1);
      for (let i = 1; i <= steps; ++i) await pen('mouseMoved', at(i), 1);
      await pen('mouseReleased', b, 0);
    }
  } finally {
    await cdp.detach();
  }
}

// A screenshot to look at, when MINUS_SHOTS names a folder for them.
export async function shoot(page, name) {
  if (process.env.MINUS_SHOTS) await page.screenshot({path: join(process.env.MINUS_SHOTS, `${name}.png`)});
}

// A short tap with a finger.
export async function tap(page, selector) {
  const p = await centre(page, selector);
  await page.touchscreen.tap(p.x, p.y);
}

// The open box: its title, text and buttons; answers it with the button named.
export async function box(page) {
  await page.locator('dialog[open]').waitFor(WAIT);
  // This box, not the next one that its answer may open.
  const id = await page.locator('dialog[open]').getAttribute('aria-labelledby');
  const d = page.locator(`dialog[aria-labelledby="${id}"]`);
  return {
    title: await d.locator('h2').innerText(),
    text: await d.locator('p, label').first().innerText(),
    buttons: await d.locator('button').allInnerTexts(),
    focused: await page.evaluate(() => document.activeElement?.innerText),
    async answer(name) {
      await d.getByRole('button', {name, exact: true}).click();
      await d.waitFor({state: 'detached', ...WAIT});
    },
  };
}

export async function noBox(page) {
  return (await page.locator('dialog[open]').count()) === 0;
}

// The points and errors as shown and as the program keeps them hidden.
export function counters(page) {
  return page.evaluate(() => Minus.test.counters());
}

// Clicks (or taps) the middle of what the selector finds.
export async function click(page, selector) {
  const p = await centre(page, selector);
  await page.mouse.click(p.x, p.y);
}

// The number a row of the board shows ('Zahl', 'Subtrahend', ...), read as a
// child reads it: an empty place reads nothing.
export function shownRow(page, name) {
  return page.evaluate(
    ([name, places]) =>
      Number(
        places
          .map((place) => {
            const shown = [
              ...document.querySelectorAll(
                `.window:not([hidden]) .ctl[aria-description="${name}, ${place}"]`,
              ),
            ].find((e) => e.checkVisibility());
            return shown ? shown.textContent.trim() : '';
          })
          .reverse()
          .join(''),
      ),
    [name, PLACES],
  );
}

// The difference of the exercise on the board, read as a child reads it.
export async function difference(page) {
  const [minuend, number, subtrahend] = await Promise.all(
    ['Minuend', 'Zahl', 'Subtrahend'].map((name) => shownRow(page, name)),
  );
  // The column header covers the top row while one number is taken away.
  const oneSubtrahend = await page.evaluate(() =>
    [
      ...document.querySelectorAll(
        '.window:not([hidden]) .ctl[aria-description="Stellen: Hunderter, Zehner, Einer"]',
      ),
    ].some((e) => e.checkVisibility()),
  );
  return oneSubtrahend ? number - subtrahend : minuend - number - subtrahend;
}

export const PLACES = ['Einer', 'Zehner', 'Hunderter'];

// Waits until the shown cell of that role holds the text.
export function cellShows(page, role, text) {
  return page.waitForFunction(
    ([role, text]) =>
      [...document.querySelectorAll(`.window:not([hidden]) [aria-description="${role}"]`)].some(
        (e) => e.checkVisibility() && e.textContent === text,
      ),
    [role, text],
    WAIT,
  );
}

// Waits until the selection marker stands on a cell.
export function markerShown(page) {
  return page.locator(`${shown('[aria-label="Markierung"]')} >> visible=true`).waitFor(WAIT);
}

// Solves the exercise on the board by dragging its difference digits into place.
export async function solve(page, pointer = 'mouse') {
  const d = await difference(page);
  const digits = String(d).split('').reverse();
  for (let i = 0; i < digits.length; ++i) {
    await drag(page, digit(digits[i]), cell(`Ergebnis, ${PLACES[i]}`), pointer);
  }
}

// The gap panel's digits as a child reads them, blank ones as null.
export async function gapBoard(page) {
  return page.evaluate(() => {
    const panel = document.querySelector('.window:not([hidden]) [aria-label="Lückenaufgabe"]');
    const row = (name) =>
      ['Hunderter', 'Zehner', 'Einer'].map((place) => {
        const t = panel.querySelector(`[aria-description="${name}, ${place}"]`).textContent;
        return t === '' ? null : Number(t);
      });
    return {Minuend: row('Minuend'), Subtrahend: row('Subtrahend'), Ergebnis: row('Ergebnis')};
  });
}

// The gaps and their digits: every column has one gap at most, so the sum
// subtrahend + difference = minuend fills them in one way only.
export function solveGaps(board) {
  const gaps = [];
  for (const name of Object.keys(board)) {
    board[name].forEach((d, i) => {
      if (d === null) gaps.push({name, place: i});
    });
  }
  const value = (digits) => digits.reduce((n, d) => n * 10 + d, 0);
  for (let n = 0; n < 10 ** gaps.length; ++n) {
    const filled = structuredClone(board);
    gaps.forEach((g, i) => {
      g.digit = Math.floor(n / 10 ** i) % 10;
      filled[g.name][g.place] = g.digit;
    });
    if (value(filled.Subtrahend) + value(filled.Ergebnis) === value(filled.Minuend)) return gaps;
  }
  throw new Error(`no digits fill the gaps of ${JSON.stringify(board)}`);
}
