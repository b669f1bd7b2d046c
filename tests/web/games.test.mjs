// Both reward games in the browser, reached as a child reaches them: the trainer
// played until both notices wait, the memory game played to its end, then the
// catching game on its canvas caught to the last digit, and back each time.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {
  box,
  cell,
  click,
  counters,
  difference,
  markerShown,
  openTrainer,
  PLACES,
  shoot,
  shown,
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

const NOTICE = shown('[aria-description="Belohnung, zum Spielen anklicken"] >> visible=true');
const windowShown = (caption) => `.window:not([hidden]):has(.caption:text-is("${caption}"))`;

// The board's difference typed in, digit by digit, into clicked cells; then the
// box that announces the solved exercise is answered.
async function solveByKeys(page) {
  const digits = String(await difference(page))
    .split('')
    .reverse();
  for (let i = 0; i < digits.length; ++i) {
    const before = (await counters(page)).hiddenPoints;
    await click(page, cell(`Ergebnis, ${PLACES[i]}`));
    await markerShown(page);
    await page.keyboard.press(`Digit${digits[i]}`);
    if (i + 1 < digits.length) {
      await page.waitForFunction((b) => Minus.test.counters().hiddenPoints !== b, before, WAIT);
    }
  }
  const b = await box(page);
  assert.equal(b.text, 'Die Aufgabe wurde richtig gelöst.');
  await b.answer('OK');
}

const cardsOf = (page) =>
  page.locator(`${windowShown('Memory')} [aria-description$="zum Umdrehen anklicken"]`);

// Walks the focus frame onto a card with the arrow keys and turns it.
async function turnByKeys(page, card, key) {
  const inFocus = () =>
    card.evaluate((e) => {
      const f = document.activeElement;
      if (!f?.matches('[aria-description$="zum Umdrehen anklicken"]')) return null;
      const [a, b] = [f.getBoundingClientRect(), e.getBoundingClientRect()];
      return {dx: Math.round(b.x - a.x), dy: Math.round(b.y - a.y)};
    });
  for (let step = 0; step < 40; ++step) {
    const at = await inFocus();
    if (at && at.dx === 0 && at.dy === 0) {
      await page.keyboard.press(key);
      return;
    }
    // Before the first arrow the focus is on no card: any move puts it on one.
    const arrow = !at
      ? step % 2
        ? 'ArrowLeft'
        : 'ArrowRight'
      : at.dx
        ? at.dx > 0
          ? 'ArrowRight'
          : 'ArrowLeft'
        : at.dy > 0
          ? 'ArrowDown'
          : 'ArrowUp';
    await page.keyboard.press(arrow);
  }
  throw new Error('the arrow keys did not reach the card');
}

// Plays the memory game as a child with a good memory: every card turned is
// remembered, and a card whose twin is known is matched at once.
async function playMemory(page) {
  const cards = cardsOf(page);
  assert.equal(await cards.count(), 18);
  const card = (n) => cards.nth(n - 1);
  const seen = new Map(); // card -> what it showed
  const found = new Set();
  let turns = 0;
  const turn = async (n) => {
    // The page takes the pointer on the window and finds the card under it; the
    // first cards are tapped with a finger, the next clicked, and the rest
    // reached with the arrow keys and turned with Enter or Space.
    const r = await card(n).boundingBox();
    const [x, y] = [r.x + r.width / 2, r.y + r.height / 2];
    if (turns < 4) await page.touchscreen.tap(x, y);
    else if (turns < 12) await page.mouse.click(x, y);
    else await turnByKeys(page, card(n), turns % 2 ? 'Enter' : 'Space');
    ++turns;
    await page.waitForFunction((el) => el.textContent !== '', await card(n).elementHandle(), WAIT);
    const shows = await card(n).textContent();
    assert.match(shows, /^[1-9] \+ [1-9]$/);
    seen.set(n, shows);
    return shows;
  };
  const twinOf = (n) => [...seen].find(([m, v]) => m !== n && v === seen.get(n) && !found.has(m));
  let last;
  while (found.size < 18) {
    const unknown = [...Array(18).keys()].map((i) => i + 1).filter((n) => !seen.has(n));
    const pair = [...seen.keys()].filter((n) => !found.has(n)).find((n) => twinOf(n));
    const first = pair ?? unknown.shift();
    await turn(first);
    const twin = twinOf(first);
    const second = twin ? twin[0] : unknown.shift();
    await turn(second);
    if (seen.get(first) === seen.get(second)) {
      found.add(first);
      found.add(second);
      last = [first, second];
      if (found.size < 18) {
        // A found pair is blue and italic.
        const style = await card(first).evaluate((e) => [
          getComputedStyle(e).fontStyle,
          getComputedStyle(e).backgroundColor,
        ]);
        assert.deepEqual(style, ['italic', 'rgb(0, 0, 255)']);
      }
    }
  }
  return last;
}

// Steers the cross onto the next digit until all ten are caught. The first moves
// are taps on the arrows, the rest arrow keys.
async function playCatching(page) {
  const arrows = {
    ArrowLeft: 'Pfeil nach links',
    ArrowRight: 'Pfeil nach rechts',
    ArrowUp: 'Pfeil nach oben',
    ArrowDown: 'Pfeil nach unten',
  };
  let moves = 0;
  for (;;) {
    if (await page.locator('dialog[open]').count()) return moves;
    const field = await page.evaluate(() => Minus.test.catchField());
    if (field.digits === '') return moves;
    const [[c, r], [tc, tr]] = [field.cross, field.cells[0]];
    const key = c > tc ? 'ArrowLeft' : c < tc ? 'ArrowRight' : r > tr ? 'ArrowUp' : 'ArrowDown';
    const before = JSON.stringify(field);
    if (moves < 4) await tap(page, shown(`[aria-label="${arrows[key]}"]`));
    else await page.keyboard.press(key);
    ++moves;
    await page.waitForFunction(
      (b) => document.querySelector('dialog[open]') || JSON.stringify(Minus.test.catchField()) !== b,
      before,
      WAIT,
    );
  }
}

// The cover (alpha) of each canvas pixel of a cell of the field, row by row.
async function cellCover(page, col, row) {
  return page.evaluate(
    ([c, r]) => {
      const canvas = document.querySelector('.window:not([hidden]) canvas.drawing');
      const k = canvas.width / parseFloat(canvas.style.width);
      // 14 points to a cell, 4/3 pixel to the point.
      const side = Math.floor(((14 * 4) / 3) * k);
      const at = (n) => Math.floor(((n * 14 * 4) / 3) * k);
      const data = canvas.getContext('2d').getImageData(at(c), at(r), side, side).data;
      const rows = [];
      for (let y = 0; y < side; ++y) {
        rows.push([...Array(side).keys()].map((x) => data[(y * side + x) * 4 + 3]));
      }
      return rows;
    },
    [col, row],
  );
}

// A pixel shows ink from a tenth of cover on: the canvas smooths glyph edges,
// and an erase may leave a fringe of a few 255ths that no eye sees on the
// window's pink.
const INK = 25;

// How many pixels of a cell show ink.
async function cellInk(page, col, row) {
  return (await cellCover(page, col, row)).flat().filter((a) => a > INK).length;
}

// The cell as text, '#' for ink: what a failed look at the canvas saw.
async function cellPicture(page, col, row) {
  return (await cellCover(page, col, row))
    .map((line) => line.map((a) => (a > INK ? '#' : a ? ',' : '.')).join(''))
    .join('\n');
}

const frame = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));

test('both rewards: the memory game to its end, the catching game to the last digit', {
  timeout: 240000,
}, async () => {
  const {page, errors} = await openTrainer(env);
  // The rocket reaches the moon with the 19th solved exercise; by then or soon
  // after, the points pass 50.
  let solved = 0;
  while (solved < 19 || Number((await counters(page)).hiddenPoints) < 50) {
    await solveByKeys(page);
    ++solved;
    assert.deepEqual(errors, []);
  }
  const c = await counters(page);
  assert.equal(c.points, c.hiddenPoints);
  // Both notices wait in one place; a click there takes the one in front.
  assert.equal(await page.locator(NOTICE).count(), 2);

  // The notice in front is the memory game.
  await click(page, NOTICE);
  await page.locator(windowShown('Memory')).waitFor(WAIT);
  assert.equal(await page.locator('.window:not([hidden])').count(), 1, 'the trainer is hidden');
  for (const size of await cardsOf(page).evaluateAll((cs) =>
    cs.map((e) => {
      const r = e.getBoundingClientRect();
      return Math.min(r.width, r.height);
    }),
  ))
    assert.ok(size >= 44, `a card too small for a finger: ${size}`);
  const last = await playMemory(page);
  const won = await box(page);
  assert.deepEqual([won.title, won.text, won.buttons], ['Memory', 'Prima, du hast es geschafft!', ['OK']]);
  await won.answer('OK');
  await page.locator(windowShown('Minuskolonne')).waitFor(WAIT);
  assert.equal(await page.locator('.window:not([hidden])').count(), 1);
  assert.deepEqual(await counters(page), c, 'points and errors carry over');
  // The won game's cards were turned back before the window went.
  assert.equal(await cardsOf(page).count(), 0);
  assert.ok(last.length === 2);

  // Behind it waits the catching game.
  assert.equal(await page.locator(NOTICE).count(), 1);
  await tap(page, NOTICE);
  const hello = await box(page);
  assert.deepEqual(
    [hello.title, hello.text, hello.buttons],
    ['Zahlfange', 'Es folgt jetzt eine Belohnung.', ['OK']],
  );
  await hello.answer('OK');
  await page.locator(windowShown('Zahlfange')).waitFor(WAIT);
  for (const name of ['links', 'rechts', 'oben', 'unten']) {
    const r = await page.locator(shown(`[aria-label="Pfeil nach ${name}"]`)).boundingBox();
    assert.ok(Math.min(r.width, r.height) >= 44, `the arrow ${name} is too small for a finger`);
  }
  // The focus starts on "ENDE" and Tab goes on to the arrows, each framed
  // while it has the focus.
  const focused = () =>
    page.evaluate(() => {
      const c = document.activeElement.closest('.ctl');
      return c && (c.getAttribute('aria-label') || c.textContent);
    });
  assert.equal(await focused(), 'ENDE');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Pfeil nach links');
  assert.equal(
    await page.evaluate(() => getComputedStyle(document.activeElement, '::after').borderTopWidth),
    '2px',
  );
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), 'ENDE');
  let field = await page.evaluate(() => Minus.test.catchField());
  assert.deepEqual(field.cross, [14, 9]);
  assert.equal(field.digits, '0123456789');

  // The cross moved on leaves nothing of itself behind.
  await page.keyboard.press('ArrowLeft');
  await page.waitForFunction(() => Minus.test.catchField().cross[0] === 13, null, WAIT);
  await frame(page);
  assert.ok((await cellInk(page, 13, 9)) > 0, 'the cross is drawn');
  await page.keyboard.press('ArrowLeft');
  await page.waitForFunction(() => Minus.test.catchField().cross[0] === 12, null, WAIT);
  await frame(page);
  field = await page.evaluate(() => Minus.test.catchField());
  if (!field.cells.some(([col, row]) => col === 13 && row === 9)) {
    assert.equal(await cellInk(page, 13, 9), 0, 'no ghost pixels where the cross was');
  }
  assert.ok((await cellInk(page, 12, 9)) > 0);

  // The speed bar is a scroll bar, as on the desktop. Focused (Tab reaches it),
  // an arrow key moves the cross and the bar; a click on its track moves one
  // step however far from the thumb, and so does its end arrow.
  const bar = shown('.ctl.scroll[aria-label="Tempo"]');
  const speedIs = (value) =>
    page.waitForFunction(
      (v) =>
        Number(
          document
            .querySelector('.window:not([hidden]) .ctl.scroll[aria-label="Tempo"]')
            .getAttribute('aria-valuenow'),
        ) === v,
      value,
      WAIT,
    );
  await speedIs(7);
  for (let i = 0; i < 8 && (await focused()) !== 'Tempo'; ++i) await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Tempo');
  await page.keyboard.press('ArrowLeft');
  await speedIs(6);
  await page.waitForFunction(() => Minus.test.catchField().cross[0] === 11, null, WAIT);
  const track = await page.locator(`${bar} .track`).boundingBox(WAIT);
  await page.mouse.click(track.x + track.width - 2, track.y + track.height / 2);
  await speedIs(7);
  // The fastest pace by the arrow at the bar's left end, then two ticks: the
  // digits drawn by the first are wiped by the second, and where they stood
  // nothing is left.
  for (let v = 6; v >= 1; --v) {
    await click(page, `${bar} .arrow.less`);
    await speedIs(v);
  }
  await click(page, `${bar} .arrow.less`);
  await speedIs(1);
  await shoot(page, 'catching-game');
  field = await page.evaluate(() => Minus.test.catchField());
  const tickSeen = async (before) => {
    await page.waitForFunction(
      (b) => JSON.stringify(Minus.test.catchField().cells) !== b,
      JSON.stringify(before),
      {timeout: 20000},
    );
    await frame(page);
    return (await page.evaluate(() => Minus.test.catchField())).cells;
  };
  // At this pace a third tick may come while the field is looked at and draw
  // over the places looked at; then the look does not count and is made again.
  let drawn, after, stillAfter;
  for (let look = 0; look < 10; ++look) {
    drawn = await tickSeen(field.cells);
    after = await tickSeen(drawn);
    field = await page.evaluate(() => Minus.test.catchField());
    stillAfter = async () =>
      JSON.stringify((await page.evaluate(() => Minus.test.catchField())).cells) === JSON.stringify(after);
    if (JSON.stringify(field.cells) === JSON.stringify(after)) break;
  }
  const taken = (col, row) =>
    after.some(([c, r]) => c === col && r === row) || (field.cross[0] === col && field.cross[1] === row);
  let wiped = 0;
  for (const [col, row] of drawn) {
    if (taken(col, row)) continue;
    const ink = await cellInk(page, col, row);
    if (ink > 0 && !(await stillAfter())) break; // a later tick drew there
    if (ink > 0) assert.fail(`a ghost of a digit at ${col},${row}:\n${await cellPicture(page, col, row)}`);
    ++wiped;
  }
  assert.ok(wiped > 0);
  for (const [col, row] of after) assert.ok((await cellInk(page, col, row)) > 0, `a digit at ${col},${row}`);

  const moves = await playCatching(page);
  assert.ok(moves >= 10, 'ten digits need at least ten moves');
  const end = await box(page);
  // The box keeps the text's leading spaces, as the desktop shows them.
  assert.deepEqual([end.title, end.text, end.buttons], ['Zahlfange', '  Das Spiel ist beendet!', ['OK']]);
  assert.equal(
    await page.locator(shown('[aria-description="Diese Zahl als Nächste fangen"]')).textContent(),
    '',
  );
  await end.answer('OK');
  await page.locator(windowShown('Minuskolonne')).waitFor(WAIT);
  assert.equal(await page.locator('.window:not([hidden])').count(), 1);
  assert.equal(await page.locator(NOTICE).count(), 0, 'both rewards are taken');
  assert.deepEqual(await counters(page), c);
  assert.deepEqual(errors, []);
  await page.close();
});
