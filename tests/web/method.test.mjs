// The way of subtraction chosen by the link: with ?verfahren=abziehen a child on
// a tablet solves exercises by touch as the workbook of Abziehen mit Entbündeln
// writes them, digits given up drawn crossed out; a link naming no way we know
// gets a notice, and the trainer starts as without a choice.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {
  box,
  cell,
  cellShows,
  counters,
  digit,
  drag,
  mobileContext,
  openTrainer,
  PLACES,
  shoot,
  shown,
  shownRow,
  siteAndChromiumForTheFile,
  tap,
  WAIT,
} from './browser.mjs';

const site = siteAndChromiumForTheFile();

const T = {timeout: 120000};

// What the workbook writes for a - b, in its order: a column whose digit is too
// small gets a ten from its left neighbour, which first takes one itself when
// it reads 0.
function workbook(a, b) {
  const reads = [a % 10, Math.floor(a / 10) % 10, Math.floor(a / 100)];
  const taken = [b % 10, Math.floor(b / 10) % 10, Math.floor(b / 100)];
  const entries = [];
  const receive = (p) => {
    give(p + 1);
    reads[p] += 10;
    entries.push({role: `Erhalten, ${PLACES[p]}`, digit: 1});
  };
  const give = (p) => {
    if (reads[p] === 0) receive(p);
    reads[p] -= 1;
    entries.push({role: `Entbündelt, ${PLACES[p]}`, digit: reads[p]});
  };
  for (let p = 0; p < 3; ++p) {
    if (reads[p] < taken[p]) receive(p);
    // A difference below 100 leaves its hundreds empty.
    if (p === 0 || a - b >= 10 ** p)
      entries.push({role: `Ergebnis, ${PLACES[p]}`, digit: reads[p] - taken[p]});
  }
  return entries;
}

function crossedOut(page, role) {
  return page.evaluate(
    (role) =>
      [...document.querySelectorAll(`.window:not([hidden]) [aria-description="${role}"]`)].some(
        (e) => e.checkVisibility() && getComputedStyle(e).textDecorationLine.includes('line-through'),
      ),
    role,
  );
}

test('a child on a tablet solves exercises of Abziehen mit Entbündeln by touch', T, async () => {
  const context = await mobileContext(site.browser, {width: 768, height: 1024, dpr: 2});
  try {
    const {page, errors} = await openTrainer({url: site.url}, {context, link: '?verfahren=abziehen'});
    assert.equal(
      await page.locator(shown('.ctl.button[aria-label="Minus Minus"]')).isVisible(),
      false,
      '"- -" is not offered',
    );
    assert.equal(await page.locator(cell('Übertrag, Zehner')).count(), 0, 'no carries');

    // Until one exercise needed an unbundling, which then shows crossed out.
    let solved = 0;
    let sawCrossedOut = false;
    while (!sawCrossedOut) {
      assert.ok(solved < 12, 'twelve exercises without an unbundling');
      const a = await shownRow(page, 'Zahl');
      const b = await shownRow(page, 'Subtrahend');
      const entries = workbook(a, b);
      const givers = entries.filter((e) => e.role.startsWith('Entbündelt')).map((e) => e.role.split(', ')[1]);
      for (const [i, entry] of entries.entries()) {
        await drag(page, digit(String(entry.digit)), cell(entry.role), 'touch');
        if (i < entries.length - 1) await cellShows(page, entry.role, String(entry.digit));
        if (i === Math.floor(entries.length / 2) && givers.length > 0)
          await shoot(page, `web-abziehen-${a}-${b}-halfway`);
      }
      // Solved: the board stays as it is while the box says so.
      const done = await box(page);
      assert.equal(done.text, 'Die Aufgabe wurde richtig gelöst.');
      for (const place of givers)
        assert.ok(await crossedOut(page, `Zahl, ${place}`), `${a} - ${b}: ${place} crossed out`);
      if (givers.length > 0) {
        await shoot(page, `web-abziehen-${a}-${b}-solved`);
        sawCrossedOut = true;
      }
      await done.answer('OK');
      solved += 1;
      const c = await counters(page);
      assert.equal(c.errors.trim(), '0', `${a} - ${b}`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a link naming no way we know gets a notice, and the trainer starts as without one', T, async () => {
  const context = await mobileContext(site.browser, {width: 390, height: 844, dpr: 3});
  try {
    const {page, errors} = await openTrainer(
      {url: site.url},
      {context, link: '?verfahren=r%C3%BCckw%C3%A4rts'},
    );
    const notice = page.locator('#notice');
    await notice.waitFor({state: 'visible', ...WAIT});
    assert.match(
      await notice.innerText(),
      /unbekanntes Verfahren: „rückwärts“.*„abziehen“.*„ergaenzen“.*Ergänzen mit Erweitern/s,
    );
    await shoot(page, 'web-verfahren-notice');
    // The notice stands inside the screen, and the default board beneath it.
    const at = await notice.boundingBox();
    assert.ok(at.x >= 0 && at.x + at.width <= 390, JSON.stringify(at));
    assert.equal(await page.locator(cell('Übertrag, Zehner')).count(), 1);
    await tap(page, '#notice button');
    await notice.waitFor({state: 'hidden', ...WAIT});
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the class link opens with its method offline after one visit', T, async () => {
  const context = await site.browser.newContext({viewport: {width: 1024, height: 768}, hasTouch: true});
  try {
    const {page, errors} = await openTrainer({url: site.url}, {context, link: '?verfahren=abziehen'});
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, WAIT);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector(cell('Entbündelt, Zehner'), WAIT);
    assert.equal(await page.locator(cell('Übertrag, Zehner')).count(), 0);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
