// The windows by keys alone in the browser, as on the desktop: Tab chooses the
// next free cell, a typed digit fills it, and Alt with a button's underlined
// letter clicks that button.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {cellShows, counters, difference, noBox, openTrainer, shown, start, WAIT} from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.stop();
});

const T = {timeout: 60000};

test('Tab chooses the ones cell and the typed digit is judged as a click would have it', T, async () => {
  const {page, errors} = await openTrainer(env);
  const ones = String((await difference(page)) % 10);
  await page.keyboard.press('Tab');
  await page.keyboard.press(ones);
  await cellShows(page, 'Ergebnis, Einer', ones);
  assert.ok(await noBox(page));
  const c = await counters(page);
  assert.equal(c.points.trim(), '1');
  assert.equal(c.errors.trim(), '0');
  assert.deepEqual(errors, []);
  await page.close();
});

test('buttons underline their Alt letter, and Alt with it clicks the button', T, async () => {
  const {page, errors} = await openTrainer(env);
  const blatt = page.locator(shown('.ctl.button[aria-label="Blatt"]'));
  assert.equal(await blatt.locator('u').innerText(), 'B');
  assert.equal(await blatt.getAttribute('aria-keyshortcuts'), 'Alt+B');
  await page.keyboard.press('Alt+b');
  await page
    .locator(shown('.ctl.button[aria-label="Aufgaben drucken"]'))
    .waitFor({state: 'visible', ...WAIT});
  assert.ok(await noBox(page));
  assert.deepEqual(errors, []);
  await page.close();
});
