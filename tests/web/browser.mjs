// What every browser test shares: the site served on a free loopback port,
// Debian's Chromium driven by Playwright, and the moves of a child at the page.
import {chromium} from 'playwright-core';
import {mkdtempSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {serve} from '../../scripts/serve-web.mjs';

// Every wait ends: a box nobody closes fails the test instead of hanging it.
export const WAIT = {timeout: 15000};

const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export async function start() {
  const site = process.env.MINUS_SITE;
  if (!site) throw new Error('MINUS_SITE names the site folder (scripts/build-web prints it)');
  const {server, url} = await serve(site, 0);
  const userDataDir = mkdtempSync(join(tmpdir(), 'minus-chromium-'));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: process.env.MINUS_CHROMIUM || '/usr/bin/chromium',
    headless: true, args: FLAGS, viewport: {width: 1024, height: 768}, hasTouch: true,
  });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: url});
  return {url, context, async stop() {
    await context.close();
    await new Promise((done) => server.close(done));
  }};
}

// A fresh page on the trainer; page and console errors are collected.
export async function openTrainer(env, {viewport} = {}) {
  const page = await env.context.newPage();
  if (viewport) await page.setViewportSize(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push('page: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push('console: ' + m.text()); });
  await page.goto(env.url);
  await page.waitForSelector(shown('.ctl.button.drag'), WAIT);
  return {page, errors};
}

// A selector within the windows that are shown.
export const shown = (selector) => `.window:not([hidden]) ${selector}`;
export const cell = (role) => shown(`[aria-description="${role}"] >> visible=true`);
export const digit = (d) => shown(`.ctl.button.drag >> text="${d}"`);

async function centre(page, selector) {
  const box = await page.locator(selector).first().boundingBox(WAIT);
  if (!box) throw new Error('not on screen: ' + selector);
  return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

// Drags from one element to another, with the mouse, a finger or a pen.
export async function drag(page, from, to, pointer = 'mouse') {
  const a = await centre(page, from);
  const b = await centre(page, to);
  const steps = 6;
  const at = (i) => ({x: a.x + (b.x - a.x) * i / steps, y: a.y + (b.y - a.y) * i / steps});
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
      const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
          {type, touchPoints: p ? [{x: p.x, y: p.y, id: 1}] : []});
      await touch('touchStart', a);
      for (let i = 1; i <= steps; ++i) await touch('touchMove', at(i));
      await touch('touchEnd');
    } else {
      const pen = (type, p, buttons) => cdp.send('Input.dispatchMouseEvent',
          {type, x: p.x, y: p.y, button: 'left', buttons, clickCount: 1, pointerType: 'pen'});
      await pen('mousePressed', a, 1);
      for (let i = 1; i <= steps; ++i) await pen('mouseMoved', at(i), 1);
      await pen('mouseReleased', b, 0);
    }
  } finally {
    await cdp.detach();
  }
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
    focused: await page.evaluate(() => document.activeElement && document.activeElement.innerText),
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
  return page.evaluate(() => Minus.counters());
}

// Clicks (or taps) the middle of what the selector finds.
export async function click(page, selector) {
  const p = await centre(page, selector);
  await page.mouse.click(p.x, p.y);
}

// The difference of the exercise on the board, read as a child reads it.
export async function difference(page) {
  return page.evaluate(() => {
    const seen = (role) => [...document.querySelectorAll(
        `.window:not([hidden]) .ctl[aria-description="${role}"]`)].find((e) => e.checkVisibility());
    const row = (name) => Number(['Hunderter', 'Zehner', 'Einer']
        .map((place) => (seen(`${name}, ${place}`) || {textContent: ''}).textContent.trim() || '0')
        .join(''));
    // The column header covers the top row while one number is taken away.
    const oneSubtrahend = Boolean(seen('Stellen: Hunderter, Zehner, Einer'));
    return oneSubtrahend ? row('Zahl') - row('Subtrahend')
                         : row('Minuend') - row('Zahl') - row('Subtrahend');
  });
}

export const PLACES = ['Einer', 'Zehner', 'Hunderter'];

// Waits until the shown cell of that role holds the text.
export function cellShows(page, role, text) {
  return page.waitForFunction(([role, text]) => [...document.querySelectorAll(
      `.window:not([hidden]) [aria-description="${role}"]`)]
      .some((e) => e.checkVisibility() && e.textContent === text), [role, text], WAIT);
}

// Waits until the selection marker stands on a cell.
export function markerShown(page) {
  return page.locator(shown('[aria-label="Markierung"]') + ' >> visible=true').waitFor(WAIT);
}

// Solves the exercise on the board by dragging its difference digits into place.
export async function solve(page, pointer = 'mouse') {
  const d = await difference(page);
  const digits = String(d).split('').reverse();
  for (let i = 0; i < digits.length; ++i) {
    await drag(page, digit(digits[i]), cell('Ergebnis, ' + PLACES[i]), pointer);
  }
}
