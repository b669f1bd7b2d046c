// The core of the browser tests in each engine a child meets: Chromium, Firefox
// and WebKit (the engine of every iPad browser), one list of cases run through the
// same driver (engines/). A digit dragged, right and wrong; a cell chosen by a
// click and by Tab and a digit typed; every kind of box; the worksheet's clipboard
// text and print page; a reward game; the page offline after one visit; the
// board of Abziehen mit Entbündeln with a digit crossed out. After
// every case: no page or console error, and nothing asked of another origin.
//
// The pointer is the mouse in every engine: WebKit takes W3C touch actions but
// delivers them as mouse pointer events, so a finger and a pen are tried in
// Chromium's emulation only (trainer.test.mjs). MINUS_ENGINES picks engines
// (engines/index.mjs); MINUS_SHOTS names a folder that keeps each engine's
// screenshot of the trainer.

import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {builtSite, counters, difference, serveSite} from './browser.mjs';
import {engines} from './engines/index.mjs';
import {
  answer,
  at,
  boxGone,
  button,
  cell,
  cellShows,
  click,
  digit,
  drag,
  MARKER,
  NOTICE,
  noBox,
  onlyWindow,
  openBox,
  openTrainer,
  recordPrinting,
  type,
} from './engines/moves.mjs';

const WRONG = 'Das ist leider falsch, rechne nochmal.';
// Points and errors, shown and kept, as numbers: a counter not yet used is blank.
const numbers = (c) => [c.points, c.hiddenPoints, c.errors, c.hiddenErrors].map((t) => Number(t.trim() || 0));
const ended = (page) => page.evaluate(() => Minus.program.ended);

// The width and height a PNG file declares.
function pngSize(path) {
  const png = readFileSync(path);
  return {width: png.readUInt32BE(16), height: png.readUInt32BE(20)};
}

const CORE = [
  [
    'a right digit dragged earns a point, a wrong one opens the error box',
    async ({page, url, shot}) => {
      await openTrainer(page, url);
      // The page has the focus, as a child's page has: without it some engines
      // fire no focus event.
      assert.ok(await page.evaluate(() => document.hasFocus()), 'the page has the focus');
      // What the child sees, at the size every engine was given.
      await page.screenshot(shot);
      assert.deepEqual(pngSize(shot), {width: 1024, height: 768});

      const d = await difference(page);
      const ones = String(d % 10);
      await drag(page, digit(ones), cell('Ergebnis, Einer'));
      await cellShows(page, 'Ergebnis, Einer', ones);
      assert.ok(await noBox(page));
      assert.deepEqual(numbers(await counters(page)), [1, 1, 0, 0]);

      await drag(page, digit(String((Math.floor(d / 10) + 1) % 10)), cell('Ergebnis, Zehner'));
      const b = await openBox(page);
      assert.deepEqual([b.title, b.text, b.buttons, b.focused], ['Fehler', WRONG, ['OK'], 'OK']);
      await answer(page, b, 'OK');
      assert.deepEqual(numbers(await counters(page)), [1, 1, 1, 1]);
      await cellShows(page, 'Ergebnis, Zehner', '');
    },
  ],

  [
    'a cell chosen by Tab or by a click takes the digit typed',
    async ({page, url}) => {
      await openTrainer(page, url);
      // Every difference has at least two digits.
      const d = await difference(page);
      const [ones, tens] = String(d).split('').reverse();
      // Tab chooses the ones first.
      await page.key('Tab');
      await page.key(ones);
      await cellShows(page, 'Ergebnis, Einer', ones);
      assert.deepEqual(numbers(await counters(page)), [1, 1, 0, 0]);

      await click(page, cell('Ergebnis, Zehner'));
      await at(page, MARKER);
      await page.key(tens);
      await cellShows(page, 'Ergebnis, Zehner', tens);
      // Two digits solve an exercise whose difference has two.
      if (d < 100) {
        const b = await openBox(page);
        assert.equal(b.text, 'Die Aufgabe wurde richtig gelöst.');
        await answer(page, b, 'OK');
      }
      assert.ok(await noBox(page));
      assert.deepEqual(numbers(await counters(page)), [2, 2, 0, 0]);
    },
  ],

  [
    'help, and the end question that Esc and No leave and Yes answers',
    async ({page, url}) => {
      await openTrainer(page, url);
      await click(page, button('Hilfe'));
      let b = await openBox(page);
      assert.equal(b.title, 'Hilfe');
      assert.match(b.text, /alle 50 Punkte gibt es ein Belohnungsspiel/);
      assert.deepEqual(b.buttons, ['OK']);
      await answer(page, b, 'OK');

      // Esc takes the safe answer of the question, as does No, the focused button.
      await click(page, button('Ende'));
      b = await openBox(page);
      assert.deepEqual([b.buttons, b.focused], [['Ja', 'Nein'], 'Nein']);
      await page.key('Escape');
      await boxGone(page, b);
      assert.equal(await ended(page), false);
      await click(page, button('Ende'));
      await answer(page, await openBox(page), 'Nein');
      assert.equal(await ended(page), false);

      await click(page, button('Ende'));
      await answer(page, await openBox(page), 'Ja');
      await page.waitFor(
        () => !document.getElementById('ended').hidden && document.querySelectorAll('.window').length === 0,
        null,
        'the page to say the program has ended',
      );
    },
  ],

  [
    'the sheet goes to the clipboard, and past the code word to the print page',
    async ({page, url, browser}) => {
      await openTrainer(page, url);
      await recordPrinting(page);
      const {points} = await counters(page);
      await click(page, button('Blatt'));
      await at(page, {css: '[aria-label="Rechenblatt"]'});
      const lines = await page.evaluate(() =>
        [...document.querySelectorAll('.window:not([hidden]) [aria-label="Rechenblatt"] .item')].map(
          (e) => e.textContent,
        ),
      );
      assert.equal(lines.length, 37);

      // What the page hands to the clipboard, on its way there.
      await page.evaluate(() => {
        const write = navigator.clipboard.writeText.bind(navigator.clipboard);
        window.copied = [];
        navigator.clipboard.writeText = (text) => {
          window.copied.push(text);
          return write(text);
        };
      });
      await click(page, button('Kopieren'));
      let b = await openBox(page);
      assert.deepEqual(
        [b.title, b.text, b.buttons],
        [
          'Zwischenablage',
          'Die Rechenaufgaben und die Lösungen wurden in die Ablage kopiert.\n' +
            "(Beim Einfügen muss die Schriftart 'COURIER NEW' gesetzt werden!)",
          ['OK'],
        ],
      );
      await answer(page, b, 'OK');
      const [text] = await page.evaluate(() => window.copied);
      const parts = text.split('\r\n');
      assert.equal(parts.length, 77, '76 line breaks, the text ends with one');
      assert.deepEqual(parts.slice(39, 76), lines);
      assert.ok(!/\r(?!\n)|(?<!\r)\n/.test(text), 'every line break is CR LF');
      // Read back from the browser's clipboard, as a paste would find it.
      assert.equal(
        await page.evaluate(() => navigator.clipboard.readText()),
        text.replaceAll('\r\n', browser.clipboardLineEnd),
      );

      // The print lock asks for the code word in the input box: the points as shown.
      await click(page, button('Aufgaben drucken'));
      b = await openBox(page);
      assert.deepEqual(
        [b.title, b.text, b.buttons, b.focused],
        ['Druckersperre aufheben', 'Kennwort eingeben:', ['OK', 'Abbrechen'], 'Mqhxndzq'],
      );
      // The preset word is selected, so that the first key replaces it.
      await page.waitFor(
        () => {
          const input = document.querySelector('dialog[open] input');
          return input.selectionStart === 0 && input.selectionEnd === input.value.length;
        },
        null,
        'the preset word selected',
      );
      await type(page, points);
      await page.key('Enter');
      await boxGone(page, b);
      b = await openBox(page);
      assert.deepEqual(
        [b.text, b.buttons, b.focused],
        ['Das Rechenblatt jetzt ausdrucken?', ['Ja', 'Nein'], 'Nein'],
      );
      await answer(page, b, 'Ja');
      b = await openBox(page);
      assert.deepEqual(
        [b.title, b.text, b.buttons],
        ['Drucken', 'Das Rechenblatt wurde an den Druckdialog übergeben ...', ['OK']],
      );
      await answer(page, b, 'OK');

      const printed = await page.evaluate(() => window.printed);
      assert.equal(printed.length, 1);
      assert.equal(printed[0].title, 'Minuskolonne – Rechenblatt');
      assert.equal(await page.evaluate(() => document.title), 'Minuskolonne');
      const paper = printed[0].text.split('\n');
      assert.equal(paper.length, 39);
      assert.equal(paper[1], 'Minuskolonne (Rechenblatt)');
      // On the exercises' sheet the results are blank.
      for (let i = 0; i < 35; ++i) {
        assert.equal(paper[i + 4], [3, 10, 17, 25, 33].includes(i) ? ' ' : lines[i], `line ${i}`);
      }
    },
  ],

  [
    'fifty points open the catching game, and its ENDE leads back',
    async ({page, url}) => {
      await openTrainer(page, url);
      // The right ones digit, dropped again and again, earns a point each time.
      const from = await at(page, digit(String((await difference(page)) % 10)));
      const to = await at(page, cell('Ergebnis, Einer'));
      for (let i = 0; i < 50; ++i) await page.drag(from, to);
      await page.waitFor(() => Minus.test.counters().hiddenPoints === '50', null, '50 points');
      const before = await counters(page);

      await click(page, NOTICE);
      let b = await openBox(page);
      assert.deepEqual([b.title, b.text, b.buttons], ['Zahlfange', 'Es folgt jetzt eine Belohnung.', ['OK']]);
      await answer(page, b, 'OK');
      await onlyWindow(page, 'Zahlfange');
      // The arrow moves the cross, which is drawn on the game's canvas.
      await page.key('ArrowLeft');
      await page.waitFor(() => Minus.test.catchField().cross[0] === 13, null, 'the cross one to the left');
      await page.waitFor(
        () => {
          const canvas = document.querySelector('.window:not([hidden]) canvas.drawing');
          if (!canvas) return false;
          const {data} = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
          return data.some((v, i) => i % 4 === 3 && v > 0);
        },
        null,
        'ink on the canvas',
      );

      await click(page, {css: '.ctl.button', text: 'ENDE'});
      b = await openBox(page);
      assert.deepEqual(
        [b.title, b.text.trim(), b.buttons],
        ['Zahlfange', 'Dieses Spiel jetzt beenden?', ['Ja', 'Nein']],
      );
      await answer(page, b, 'Ja');
      await onlyWindow(page, 'Minuskolonne');
      assert.deepEqual(await counters(page), before);
      assert.equal(
        await page.evaluate(() =>
          [
            ...document.querySelectorAll(
              '.window:not([hidden]) [aria-description="Belohnung, zum Spielen anklicken"]',
            ),
          ].some((e) => e.getClientRects().length > 0),
        ),
        false,
        'the reward is taken',
      );
    },
  ],

  [
    'after one visit the page looks for a new version when back, and opens and plays with its server gone',
    async ({page}) => {
      // A server of its own: another origin, with no service worker yet. Its
      // files must be asked for again at every use, so that with the server gone
      // only the service worker can answer, not the browser's HTTP cache.
      const spare = await serveSite(builtSite(), {maxAge: 0});
      try {
        await openTrainer(page, spare.url);
        await page.waitFor(
          () => navigator.serviceWorker.controller !== null,
          null,
          'the service worker in control',
        );
        // Back again: the worker answers the page's look for a new version.
        await openTrainer(page, spare.url);
        await page.waitFor(
          () => performance.getEntriesByName('minus-update-checked').length > 0,
          null,
          'the look for a new version answered',
        );
      } finally {
        await spare.stop();
      }
      await assert.rejects(fetch(spare.url), 'the server has gone');
      await openTrainer(page, spare.url);
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
      const ones = String((await difference(page)) % 10);
      await drag(page, digit(ones), cell('Ergebnis, Einer'));
      await cellShows(page, 'Ergebnis, Einer', ones);
      assert.deepEqual(numbers(await counters(page)), [1, 1, 0, 0]);
    },
  ],

  [
    'the class link of Abziehen mit Entbündeln: a ten unbundled crosses its digit out',
    async ({page, url, shot}) => {
      await openTrainer(page, `${url}?verfahren=abziehen`);
      // The ones and tens of the minuend and the ones of the subtrahend, as shown.
      const digits = () =>
        page.evaluate(() =>
          ['Zahl, Einer', 'Zahl, Zehner', 'Subtrahend, Einer'].map((role) =>
            Number(document.querySelector(`.window:not([hidden]) [aria-description="${role}"]`).textContent),
          ),
        );
      // "-" draws again until the ones need a ten that the tens can give at once.
      let [ones, tens, taken] = await digits();
      for (let tries = 0; !(ones < taken && tens > 0); ++tries) {
        assert.ok(tries < 40, 'forty exercises without a ten to unbundle');
        await click(page, button('Minus'));
        await page.waitFor(
          (before) =>
            ['Zahl, Einer', 'Zahl, Zehner', 'Subtrahend, Einer']
              .map(
                (role) =>
                  document.querySelector(`.window:not([hidden]) [aria-description="${role}"]`).textContent,
              )
              .join() !== before,
          [ones, tens, taken].join(),
          'a new exercise',
        );
        [ones, tens, taken] = await digits();
      }
      const kept = String(tens - 1);
      await drag(page, digit(kept), cell('Entbündelt, Zehner'));
      await cellShows(page, 'Entbündelt, Zehner', kept);
      assert.ok(
        await page.evaluate(() =>
          getComputedStyle(
            document.querySelector('.window:not([hidden]) [aria-description="Zahl, Zehner"]'),
          ).textDecorationLine.includes('line-through'),
        ),
        'the tens crossed out',
      );
      assert.deepEqual(numbers(await counters(page)), [1, 1, 0, 0]);
      await page.screenshot(shot.replace('-trainer.png', '-abziehen.png'));
    },
  ],
];

for (const engine of engines()) {
  describe(`the core in ${engine.id}`, () => {
    let browser, site, shots;
    before(
      async () => {
        site = await serveSite(builtSite());
        browser = await engine.launch();
        shots = process.env.MINUS_SHOTS || mkdtempSync(join(tmpdir(), `minus-${engine.id}-`));
      },
      {timeout: 60000},
    );
    after(
      async () => {
        await browser?.close();
        await site?.stop();
        if (!process.env.MINUS_SHOTS && shots) rmSync(shots, {recursive: true, force: true});
      },
      {timeout: 60000},
    );

    for (const [name, run] of CORE) {
      test(name, {timeout: 90000}, async () => {
        const {page} = browser;
        await run({page, browser, url: site.url, shot: join(shots, `${engine.id}-trainer.png`)});
        assert.deepEqual(await page.errors(), []);
        const origin = await page.evaluate(() => location.origin);
        assert.deepEqual(
          (await page.requests()).filter((u) => !u.startsWith(`${origin}/`) && !u.startsWith('data:')),
          [],
        );
        assert.deepEqual(browser.outside(), [], 'asked beyond 127.0.0.1');
      });
    }
  });
}
