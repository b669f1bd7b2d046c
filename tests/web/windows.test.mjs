// The page plays the window manager and the pointer, and keeps the desktop's
// promises: where windows stand, what a click is, where a box goes and what it
// leaves in view, where the focus stays, and what keys do while a digit is dragged.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {
  box,
  button,
  cell,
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
  shoot,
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

const T = {timeout: 120000};
const SIZES = [
  {width: 768, height: 1024, pointer: 'touch'},
  {width: 1024, height: 768, pointer: 'touch'},
  {width: 1366, height: 768, pointer: 'mouse'},
  {width: 1920, height: 1080, pointer: 'mouse'},
];
const TRAINER = '.window:not([hidden]):has(.caption:text-is("Minuskolonne"))';
const INFO = '.window:not([hidden]):has(input[type=checkbox])';

const rectOf = (page, selector) => page.locator(selector).first().boundingBox(WAIT);
const overlap = (a, b) =>
  a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

// The open box must cover none of the exercise's cells and rows (those the
// screen reader names by their place) and stand inside the viewport.
async function assertBoxLeavesInView(page, what) {
  const seen = await page.evaluate(() => {
    const r = (e) => {
      const b = e.getBoundingClientRect();
      return {x: b.x, y: b.y, width: b.width, height: b.height};
    };
    // The gap panel covers the board while it is open.
    const panel = [...document.querySelectorAll('.window:not([hidden]) [aria-label="Lückenaufgabe"]')].find(
      (e) => e.checkVisibility(),
    );
    const cells = [...(panel || document).querySelectorAll('.window:not([hidden]) .ctl[aria-description]')]
      .filter(
        (e) =>
          e.checkVisibility() &&
          /(Hunderter|Zehner|Einer)$|^Rechenzeichen$/.test(e.getAttribute('aria-description')),
      )
      .map((e) => ({role: e.getAttribute('aria-description'), ...r(e)}));
    return {box: r(document.querySelector('dialog[open]')), cells, view: {w: innerWidth, h: innerHeight}};
  });
  assert.ok(seen.cells.length >= 9, `${what}: cells found: ${seen.cells.length}`);
  const covered = seen.cells.filter((c) => overlap(c, seen.box)).map((c) => c.role);
  assert.deepEqual(covered, [], `${what}: the box covers cells of the exercise`);
  assert.ok(
    seen.box.x >= 0 &&
      seen.box.y >= 0 &&
      seen.box.x + seen.box.width <= seen.view.w &&
      seen.box.y + seen.box.height <= seen.view.h,
    `${what}: the box leaves the viewport: ${JSON.stringify(seen.box)}`,
  );
}

for (const size of SIZES) {
  test(
    `at ${size.width} x ${size.height} the error and solved boxes leave the exercise in view, on the board and the gap panel`,
    T,
    async () => {
      const {page, errors} = await openTrainer(env, {viewport: size});
      const wrong = String(((await difference(page)) + 1) % 10);
      await drag(page, digit(wrong), cell('Ergebnis, Einer'), size.pointer);
      await box(page);
      await assertBoxLeavesInView(page, 'the error box on the board');
      await shoot(page, `box-board-${size.width}x${size.height}`);
      await (await box(page)).answer('OK');
      const digits = String(await difference(page))
        .split('')
        .reverse();
      for (let i = 0; i < digits.length; ++i) {
        await drag(page, digit(digits[i]), cell(`Ergebnis, ${PLACES[i]}`), size.pointer);
        if (i + 1 < digits.length)
          await page.waitForFunction((n) => Minus.test.counters().points.trim() === String(n), i + 1, WAIT);
      }
      await box(page);
      await assertBoxLeavesInView(page, 'the solved box');
      await (await box(page)).answer('OK');

      await click(page, button('Lücke'));
      const panel = shown('[aria-label="Lückenaufgabe"]');
      await page.locator(panel).waitFor(WAIT);
      const [gap] = solveGaps(await gapBoard(page));
      const gapCell = `${panel} [aria-description="${gap.name}, ${['Hunderter', 'Zehner', 'Einer'][gap.place]}"]`;
      await drag(page, digit(String((gap.digit + 1) % 10)), gapCell, size.pointer);
      await box(page);
      await assertBoxLeavesInView(page, 'the error box on the gap panel');
      await shoot(page, `box-gap-${size.width}x${size.height}`);
      await (await box(page)).answer('OK');
      assert.deepEqual(errors, []);
      await page.close();
    },
  );
}

// Drags a window by its title bar with the mouse, by that many CSS pixels.
async function dragTitle(page, windowSelector, dx, dy) {
  const bar = await rectOf(page, `${windowSelector} .titlebar .caption`);
  const x = bar.x + 10;
  const y = bar.y + bar.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx / 2, y + dy / 2, {steps: 3});
  await page.mouse.move(x + dx, y + dy, {steps: 3});
  await page.mouse.up();
}

test(
  'a window dragged by its title bar keeps a grip on the screen and is placed again at its next activation',
  T,
  async () => {
    const {page, errors} = await openTrainer(env, {viewport: {width: 1024, height: 768}});
    const home = await rectOf(page, TRAINER);
    // Far above the top and past the right edge: the title bar stays in reach.
    await dragTitle(page, TRAINER, 900, -600);
    const lost = await rectOf(page, TRAINER);
    assert.ok(lost.y >= 0 && lost.y < 10, `the title bar stays below the top: ${lost.y}`);
    assert.ok(lost.x + 40 <= 1024, `a grip stays on the screen: ${lost.x}`);
    // The info window comes and goes (Alt+I: the button went off the screen with
    // the window): the trainer is activated again and stands where it places itself.
    await page.keyboard.press('Alt+KeyI');
    await page.locator(INFO).waitFor(WAIT);
    const infoHome = await rectOf(page, INFO);
    await dragTitle(page, INFO, -200, 120);
    assert.notDeepEqual(await rectOf(page, INFO), infoHome);
    await click(page, shown('.ctl.label >> text="O k a y"'));
    await page.locator(INFO).waitFor({state: 'hidden', ...WAIT});
    assert.deepEqual(await rectOf(page, TRAINER), home);
    await click(page, button('Info'));
    await page.locator(INFO).waitFor(WAIT);
    assert.deepEqual(await rectOf(page, INFO), infoHome);
    assert.deepEqual(errors, []);
    await page.close();
  },
);

test(
  'turning a tablet keeps every shown window inside, and the next activation centres by the new size',
  T,
  async () => {
    const {page, errors} = await openTrainer(env, {viewport: {width: 768, height: 1024}});
    await tap(page, button('Info'));
    await page.locator(INFO).waitFor(WAIT);
    await page.setViewportSize({width: 1024, height: 768});
    await page.waitForFunction(
      () =>
        [...document.querySelectorAll('.window:not([hidden])')].every((w) => {
          const r = w.getBoundingClientRect();
          return r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
        }),
      null,
      WAIT,
    );
    await tap(page, shown('.ctl.label >> text="O k a y"'));
    await page.locator(INFO).waitFor({state: 'hidden', ...WAIT});
    const r = await rectOf(page, TRAINER);
    assert.ok(Math.abs(r.x + r.width / 2 - 512) < 2, `centred across: ${JSON.stringify(r)}`);
    assert.deepEqual(errors, []);
    await page.close();
  },
);

// A press, a wander of dx CSS pixels and back part of the way, and a release.
async function wobble(page, selector, dx, pointer) {
  const r = await rectOf(page, selector);
  const a = {x: r.x + r.width / 2, y: r.y + r.height / 2};
  if (pointer === 'mouse') {
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move(a.x + dx, a.y, {steps: 2});
    await page.mouse.move(a.x - dx / 2, a.y, {steps: 2});
    await page.mouse.up();
    return;
  }
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, p) =>
    cdp.send('Input.dispatchTouchEvent', {type, touchPoints: p ? [{x: p.x, y: p.y, id: 1}] : []});
  await touch('touchStart', a);
  await touch('touchMove', {x: a.x + dx, y: a.y});
  await touch('touchMove', {x: a.x - dx / 2, y: a.y});
  await touch('touchEnd');
  await cdp.detach();
}

test(
  'a click is a press and a release over the same control, however far the pointer wandered',
  T,
  async () => {
    const {page, errors} = await openTrainer(env, {viewport: {width: 1024, height: 768}});
    await wobble(page, button('Hilfe'), 6, 'mouse');
    assert.equal((await box(page)).title, 'Hilfe');
    await (await box(page)).answer('OK');
    await wobble(page, cell('Ergebnis, Zehner'), 7, 'touch');
    await markerShown(page);
    await tap(page, cell('Ergebnis, Zehner'));
    await page
      .locator(`${shown('[aria-label="Markierung"]')} >> visible=true`)
      .waitFor({state: 'hidden', ...WAIT});
    // Released away from where it was pressed: no click.
    const hilfe = await rectOf(page, button('Hilfe'));
    await page.mouse.move(hilfe.x + hilfe.width / 2, hilfe.y + hilfe.height / 2);
    await page.mouse.down();
    await page.mouse.move(hilfe.x + hilfe.width / 2, hilfe.y + 300, {steps: 4});
    await page.mouse.up();
    assert.ok(await noBox(page));
    assert.deepEqual(errors, []);
    await page.close();
  },
);

test('the focus stays in an open box: a press on its body or beside it, Tab and Enter', T, async () => {
  const {page, errors} = await openTrainer(env, {viewport: {width: 1024, height: 768}});
  const focusedText = () =>
    page.evaluate(() => document.activeElement.closest('dialog') && document.activeElement.textContent);
  await click(page, button('Ende'));
  const question = await box(page);
  assert.equal(await focusedText(), 'Nein');
  const body = await rectOf(page, 'dialog[open] p');
  await page.mouse.click(body.x + 2, body.y + 2);
  await page.mouse.click(3, 3); // the backdrop
  assert.equal(await focusedText(), 'Nein');
  await page.keyboard.press('Tab');
  assert.equal(await focusedText(), 'Ja');
  await page.keyboard.press('Tab');
  assert.equal(await focusedText(), 'Nein');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focusedText(), 'Ja');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Enter');
  await page.locator('dialog[open]').waitFor({state: 'detached', ...WAIT});
  assert.ok(!(await page.evaluate(() => Minus.program.ended)), 'No keeps the program');
  assert.ok(question);

  // The code word's box: a press on its text keeps the focus in the field, and
  // Enter confirms it.
  await click(page, button('Blatt'));
  await page.locator(`${shown('[aria-label="Rechenblatt"]')} >> visible=true`).waitFor(WAIT);
  await click(page, button('Aufgaben drucken'));
  assert.equal((await box(page)).title, 'Druckersperre aufheben');
  const label = await rectOf(page, 'dialog[open] label');
  await page.mouse.click(label.x + label.width - 2, label.y + 2);
  assert.equal(await page.evaluate(() => document.activeElement.matches('dialog[open] input')), true);
  await page.keyboard.press('Enter');
  await page.locator('dialog[open]').waitFor({state: 'detached', ...WAIT});
  assert.deepEqual(errors, []);
  await page.close();
});

test(
  'the info switch never takes the focus: a click and the space bar each toggle it once; its caption keeps its spaces',
  T,
  async () => {
    const {page, errors} = await openTrainer(env, {viewport: {width: 1024, height: 768}});
    await click(page, button('Info'));
    const check = page.locator(`${INFO} input[type=checkbox]`);
    await check.waitFor(WAIT);
    assert.equal(await page.locator(`${INFO} .ctl.check span`).innerText(), '  Druckmodus deaktivieren');
    assert.equal(await check.isChecked(), true);
    await check.click();
    assert.equal(await check.isChecked(), false);
    assert.equal(await check.evaluate((e) => e === document.activeElement), false);
    await page.keyboard.press('Space');
    await page.waitForFunction(
      () => document.querySelector('.window:not([hidden]) input[type=checkbox]').checked,
      null,
      WAIT,
    );
    await page.keyboard.press('Space');
    await page.waitForFunction(
      () => !document.querySelector('.window:not([hidden]) input[type=checkbox]').checked,
      null,
      WAIT,
    );
    assert.deepEqual(errors, []);
    await page.close();
  },
);

test(
  'a mouse over a digit shows the move cursor; while it is dragged keys do not reach the windows, and Esc ends the drag',
  T,
  async () => {
    const {page, errors} = await openTrainer(env, {viewport: {width: 1366, height: 768}});
    const cursorAt = async (selector) => {
      const r = await rectOf(page, selector);
      await page.mouse.move(r.x + r.width / 2, r.y + r.height / 2);
      return page.evaluate(
        ([x, y]) => getComputedStyle(document.elementFromPoint(x, y)).cursor,
        [r.x + r.width / 2, r.y + r.height / 2],
      );
    };
    assert.equal(await cursorAt(digit('5')), 'move');
    assert.notEqual(await cursorAt(button('Hilfe')), 'move');

    // A cell is chosen, then a digit dragged over it: a wrong key typed meanwhile
    // opens no box, and Esc ends the drag without a drop.
    await click(page, cell('Ergebnis, Einer'));
    await markerShown(page);
    const wrong = String(((await difference(page)) + 1) % 10);
    const before = await counters(page);
    const from = await rectOf(page, digit(wrong));
    const to = await rectOf(page, cell('Ergebnis, Einer'));
    await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
    await page.mouse.down();
    await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, {steps: 5});
    await page.keyboard.press(`Digit${wrong}`);
    await page.keyboard.press('Escape');
    await page.mouse.up();
    assert.ok(await noBox(page));
    assert.deepEqual(await counters(page), before);
    assert.equal(await page.locator('.ghost').count(), 0);
    assert.deepEqual(errors, []);
    await page.close();
  },
);
