// The trainer in the browser: digits dragged with a mouse, a finger and a pen,
// cells selected and typed into, and the wrong digit's box.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {
  box,
  cell,
  cellShows,
  click,
  counters,
  difference,
  digit,
  drag,
  gapBoard,
  markerShown,
  noBox,
  openTrainer,
  PLACES,
  shown,
  solveGaps,
  start,
  tap,
  WAIT,
} from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.stop();
});

const T = {timeout: 60000};

for (const pointer of ['mouse', 'touch', 'pen']) {
  test(`a right digit dragged with a ${pointer} earns a point, a wrong one an error`, T, async () => {
    const {page, errors} = await openTrainer(env);
    const ones = String((await difference(page)) % 10);
    await drag(page, digit(ones), cell('Ergebnis, Einer'), pointer);
    await cellShows(page, 'Ergebnis, Einer', ones);
    assert.ok(await noBox(page));
    let c = await counters(page);
    assert.equal(c.points.trim(), '1');
    assert.equal(c.hiddenPoints.trim(), '1');

    const wrong = String((Math.floor((await difference(page)) / 10) + 1) % 10);
    await drag(page, digit(wrong), cell('Ergebnis, Zehner'), pointer);
    const b = await box(page);
    assert.equal(b.text, 'Das ist leider falsch, rechne nochmal.');
    assert.deepEqual(b.buttons, ['OK']);
    await b.answer('OK');
    c = await counters(page);
    assert.equal(c.errors.trim(), '1');
    assert.equal(c.hiddenErrors.trim(), '1');
    assert.equal(c.points.trim(), '1');
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('the digit follows the pointer while it is dragged', T, async () => {
  const {page} = await openTrainer(env);
  const from = await page.locator(digit('5')).boundingBox();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  await page.mouse.move(300, 300, {steps: 3});
  const ghost = await page.locator('.ghost').boundingBox(WAIT);
  assert.ok(Math.abs(ghost.x + ghost.width / 2 - 300) < 2 && Math.abs(ghost.y + ghost.height / 2 - 300) < 2);
  assert.equal(await page.locator('.ghost').innerText(), '5');
  await page.mouse.up();
  assert.equal(await page.locator('.ghost').count(), 0);
  await page.close();
});

test('a clicked cell takes a digit typed on the main row; the keypad gives other codes', T, async () => {
  const {page, errors} = await openTrainer(env);
  const d = await difference(page);
  const ones = String(d % 10);
  const tens = String(Math.floor(d / 10) % 10);
  await click(page, cell('Ergebnis, Einer'));
  await markerShown(page);
  await page.keyboard.press(`Digit${ones}`);
  await cellShows(page, 'Ergebnis, Einer', ones);
  assert.equal((await counters(page)).points.trim(), '1');

  // Keypad keys arrive with their own codes (96-105), which the trainer does
  // not take for digits, as on the desktop.
  await click(page, cell('Ergebnis, Zehner'));
  await markerShown(page);
  await page.keyboard.press(`Numpad${tens}`);
  const b = await box(page);
  assert.equal(b.text, 'Das ist leider falsch, rechne nochmal.');
  await b.answer('OK');
  const c = await counters(page);
  assert.equal(c.errors.trim(), '1');
  assert.equal(c.hiddenErrors.trim(), '1');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a tap on a digit types it into the selected cell', T, async () => {
  const {page} = await openTrainer(env);
  const ones = String((await difference(page)) % 10);
  await tap(page, cell('Ergebnis, Einer'));
  await markerShown(page);
  await tap(page, digit(ones));
  await page.waitForFunction(() => Minus.test.counters().points.trim() === '1', null, WAIT);
  await page.close();
});

test('a solved exercise is announced and replaced', T, async () => {
  const {page, errors} = await openTrainer(env);
  const d = await difference(page);
  const digits = String(d).split('').reverse();
  for (let i = 0; i < digits.length; ++i) {
    await drag(page, digit(digits[i]), cell(`Ergebnis, ${PLACES[i]}`), 'touch');
  }
  const b = await box(page);
  assert.equal(b.text, 'Die Aufgabe wurde richtig gelöst.');
  await b.answer('OK');
  await page.waitForFunction(
    () =>
      [...document.querySelectorAll('.window:not([hidden]) [aria-description="Ergebnis, Einer"]')].every(
        (e) => !e.checkVisibility() || e.textContent === '',
      ),
    null,
    WAIT,
  );
  assert.deepEqual(errors, []);
  await page.close();
});

test(
  'a gap exercise is filled by a drop, by a tap and a key, and through the marker, then replaced',
  T,
  async () => {
    const {page, errors} = await openTrainer(env);
    await tap(page, shown('[aria-description="Lückenaufgaben ein oder aus"]'));
    const panel = shown('[aria-label="Lückenaufgabe"]');
    await page.locator(panel).waitFor(WAIT);
    const gaps = solveGaps(await gapBoard(page));
    assert.equal(gaps.length, 3);
    const gapCell = (g) =>
      `${panel} [aria-description="${g.name}, ${['Hunderter', 'Zehner', 'Einer'][g.place]}"]`;
    const marker = `${panel} [aria-label="Markierung"] >> visible=true`;

    // A finger drags the first digit straight onto its gap.
    await drag(page, digit(String(gaps[0].digit)), gapCell(gaps[0]), 'touch');
    await page.waitForFunction(() => Minus.test.counters().points.trim() === '1', null, WAIT);
    // A tap selects the second gap, and the digit is typed.
    await tap(page, gapCell(gaps[1]));
    await page.locator(marker).waitFor(WAIT);
    await page.keyboard.press(`Digit${gaps[1].digit}`);
    await page.waitForFunction(() => Minus.test.counters().points.trim() === '2', null, WAIT);
    // The third through the marker: a wrong digit first, then the right one.
    await tap(page, gapCell(gaps[2]));
    await page.locator(marker).waitFor(WAIT);
    await drag(page, digit(String((gaps[2].digit + 1) % 10)), marker, 'mouse');
    const wrong = await box(page);
    assert.equal(wrong.text, 'Das ist leider falsch, rechne nochmal.');
    await wrong.answer('OK');
    await drag(page, digit(String(gaps[2].digit)), marker, 'pen');
    const solved = await box(page);
    assert.equal(solved.title, 'Lückenaufgabe');
    assert.equal(solved.text, 'Die Aufgabe wurde richtig gelöst.');
    await solved.answer('OK');

    const c = await counters(page);
    assert.deepEqual(
      [c.points.trim(), c.hiddenPoints.trim(), c.errors.trim(), c.hiddenErrors.trim()],
      ['3', '3', '1', '1'],
    );
    // A new exercise with three new gaps, still on the panel.
    assert.equal(solveGaps(await gapBoard(page)).length, 3);
    assert.deepEqual(errors, []);
    await page.close();
  },
);

test(
  'every digit button, cell, card and arrow is at least 44 CSS pixels on a 1024 x 768 tablet',
  T,
  async () => {
    const {page} = await openTrainer(env, {viewport: {width: 1024, height: 768}});
    const sizes = await page.evaluate(() =>
      [
        ...document.querySelectorAll(
          '.window:not([hidden]) .ctl.button.drag, .window:not([hidden]) [aria-description^="Ergebnis"],' +
            ' .window:not([hidden]) [aria-description^="Übertrag"]',
        ),
      ]
        .filter((e) => e.checkVisibility())
        .map((e) => {
          const r = e.getBoundingClientRect();
          return Math.min(r.width, r.height);
        }),
    );
    assert.ok(sizes.length >= 15, `digit buttons and cells found: ${sizes.length}`);
    for (const s of sizes) assert.ok(s >= 44, `too small for a finger: ${s} CSS px`);
    await page.close();
  },
);
