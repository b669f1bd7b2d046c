// The boxes of the trainer, the worksheet with its print page and clipboard
// text, the print lock with its code word, and the info window.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {box, button, click, counters, noBox, openTrainer, shown, start, WAIT} from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.stop();
});

const T = {timeout: 60000};
// Buttons by their spoken name, which is their caption: the caption itself is
// split where its Alt letter is underlined.

// The print dialog is the browser's; the page records that it was asked for
// and what the print-only page holds.
async function withPrintRecorded(page) {
  await page.evaluate(() => {
    window.printed = [];
    window.printTitles = [];
    window.print = () => {
      window.printed.push(document.getElementById('print-page').innerText);
      window.printTitles.push(document.title);
    };
  });
}

async function openSheet(page) {
  await click(page, button('Blatt'));
  await page.locator(`${shown('[aria-label="Rechenblatt"]')} >> visible=true`).waitFor(WAIT);
}

test('help, and the end question with No as its safe answer', T, async () => {
  const {page, errors} = await openTrainer(env);
  await click(page, button('Hilfe'));
  let b = await box(page);
  assert.ok(b.text.length > 0);
  assert.deepEqual(b.buttons, ['OK']);
  await b.answer('OK');

  await click(page, button('Ende'));
  b = await box(page);
  assert.deepEqual(b.buttons, ['Ja', 'Nein']);
  await b.answer('Nein');
  assert.equal(await page.evaluate(() => Minus.program.ended), false);
  await click(page, button('Ende'));
  b = await box(page);
  await b.answer('Ja');
  await page.locator('#ended').waitFor(WAIT);
  assert.equal(await page.locator('.window').count(), 0);
  assert.deepEqual(errors, []);
  await page.close();
});

test('Esc closes a box as its safe answer', T, async () => {
  const {page} = await openTrainer(env);
  await click(page, button('Ende'));
  await box(page);
  await page.keyboard.press('Escape');
  await page.locator('dialog[open]').waitFor({state: 'detached', ...WAIT});
  assert.equal(await page.evaluate(() => Minus.program.ended), false);
  await page.close();
});

test('the sheet goes to the clipboard with CR LF line ends', T, async () => {
  const {page, errors} = await openTrainer(env);
  await openSheet(page);
  const lines = await page.locator(shown('[aria-label="Rechenblatt"] .item')).allTextContents();
  assert.equal(lines.length, 37);
  await click(page, button('Kopieren'));
  const b = await box(page);
  assert.equal(b.title, 'Zwischenablage');
  assert.equal(
    b.text,
    'Die Rechenaufgaben und die Lösungen wurden in die Ablage kopiert.\n' +
      "(Beim Einfügen muss die Schriftart 'COURIER NEW' gesetzt werden!)",
  );
  await b.answer('OK');
  const text = await page.evaluate(() => navigator.clipboard.readText());
  const parts = text.split('\r\n');
  assert.equal(parts.length, 77, '76 line breaks, the text ends with one');
  assert.equal(parts[76], '');
  assert.deepEqual(parts.slice(39, 76), lines);
  assert.deepEqual([parts[37], parts[38]], ['', '']);
  for (const i of [3, 10, 17, 25, 33]) assert.equal(parts[i], ' ');
  assert.ok(!/\r(?!\n)|(?<!\r)\n/.test(text), 'every line break is CR LF');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a clipboard the browser refuses is not reported as filled', T, async () => {
  const {page, errors} = await openTrainer(env);
  await page.evaluate(async () => {
    await navigator.clipboard.writeText('vorher');
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
  });
  await openSheet(page);
  await click(page, button('Kopieren'));
  const b = await box(page);
  assert.equal(b.title, 'Zwischenablage');
  assert.equal(
    b.text,
    'Die Ablage hat den Text nicht angenommen: ' +
      'Die Rechenaufgaben und die Lösungen wurden nicht kopiert.',
  );
  assert.deepEqual(b.buttons, ['OK']);
  await b.answer('OK');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'vorher');
  assert.ok(await noBox(page));
  assert.deepEqual(errors, []);
  await page.close();
});

test('the print lock asks for the code word every time; the print page holds the sheet', T, async () => {
  const {page, errors} = await openTrainer(env);
  await withPrintRecorded(page);
  await openSheet(page);
  const lines = await page.locator(shown('[aria-label="Rechenblatt"] .item')).allTextContents();

  // Cancel and a wrong word end silently.
  for (const [word, answer] of [
    [null, 'Abbrechen'],
    ['Mqhxndzq', 'OK'],
  ]) {
    await click(page, button('Aufgaben drucken'));
    const b = await box(page);
    assert.equal(b.title, 'Druckersperre aufheben');
    assert.equal(b.text, 'Kennwort eingeben:');
    assert.equal(await page.locator('dialog[open] input').inputValue(), 'Mqhxndzq');
    if (word === null) await b.answer(answer);
    else await page.keyboard.press('Enter');
    await page
      .locator('dialog[open]')
      .waitFor({state: 'detached', ...WAIT})
      .catch(async (e) => {
        throw new Error(`${e.message} / open: ${await page.locator('dialog[open]').innerText()}`);
      });
    assert.ok(await noBox(page));
  }
  assert.deepEqual(await page.evaluate(() => window.printed), []);

  // The points counter as shown is the code word; No is the default of the question.
  for (const [name, heading, blank] of [
    ['Aufgaben drucken', 'Rechenblatt', true],
    ['Lösungen drucken', 'Lösungsblatt', false],
  ]) {
    await click(page, button(name));
    await page.locator('dialog[open] input').fill((await counters(page)).points);
    await page.keyboard.press('Enter');
    let b = await box(page);
    assert.equal(b.text, `Das ${heading} jetzt ausdrucken?`);
    assert.deepEqual(b.buttons, ['Ja', 'Nein']);
    assert.equal(b.focused, 'Nein');
    await b.answer('Ja');
    b = await box(page);
    assert.equal(b.title, 'Drucken');
    assert.equal(b.text, `Das ${heading} wurde an den Druckdialog übergeben ...`);
    assert.ok(!b.text.includes('wird gedruckt'));
    await b.answer('OK');
    // The job, and the PDF file the dialog offers, are named after the sheet;
    // the page keeps its own title.
    assert.equal((await page.evaluate(() => window.printTitles)).pop(), `Minuskolonne – ${heading}`);
    assert.equal(await page.title(), 'Minuskolonne');
    // The sheet's two blank lines at its end are left out: in the browser they
    // would only carry onto a blank page.
    const printed = (await page.evaluate(() => window.printed)).pop().split('\n');
    assert.equal(printed.length, 39);
    assert.equal(printed[1], `Minuskolonne (${heading})`);
    for (let i = 0; i < 35; ++i) {
      const result = [3, 10, 17, 25, 33].includes(i);
      assert.equal(printed[i + 4], blank && result ? ' ' : lines[i], `line ${i}`);
    }
    assert.deepEqual(
      lines.slice(35).map((l) => l.trim()),
      ['', ''],
    );
    // The whole sheet fits one A4 page, with the page's own margins.
    const pdf = await page.pdf({format: 'A4', preferCSSPageSize: true});
    assert.equal(pdf.toString('latin1').match(/\/Type\s*\/Page\b/g).length, 1, 'pages on A4');
  }
  // On paper only the sheet shows, fixed-width at 18 pt.
  await page.emulateMedia({media: 'print'});
  const font = await page.evaluate(() => {
    const s = getComputedStyle(document.querySelector('#print-page pre'));
    return {
      size: s.fontSize,
      family: s.fontFamily,
      screen: getComputedStyle(document.getElementById('screen')).display,
    };
  });
  assert.equal(font.size, '24px');
  assert.match(font.family, /Courier New.*monospace/);
  assert.equal(font.screen, 'none');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the info window frees printing with its switch; its close button forgets the window', T, async () => {
  const {page, errors} = await openTrainer(env);
  await withPrintRecorded(page);
  const info = page.locator('.window:not([hidden])', {has: page.locator('input[type=checkbox]')});
  const check = info.locator('input[type=checkbox]');
  await click(page, button('Info'));
  await info.waitFor(WAIT);
  // Every label shows its whole text: long lines wrap at the label's width, as
  // on the desktop, instead of running out of it.
  const cut = await info.evaluate((w) =>
    [...w.querySelectorAll('.ctl.label')]
      .filter(
        (l) =>
          l.checkVisibility() &&
          l.textContent.trim() &&
          (l.scrollWidth > l.clientWidth + 1 || l.scrollHeight > l.clientHeight + 1),
      )
      .map((l) => l.textContent),
  );
  assert.deepEqual(cut, []);
  assert.equal(await check.isChecked(), true);
  await check.click();
  assert.equal(await check.isChecked(), false);
  await click(page, shown('.ctl.label >> text="O k a y"'));
  await info.waitFor({state: 'hidden', ...WAIT});

  await openSheet(page);
  await click(page, button('Aufgaben drucken'));
  const b = await box(page);
  assert.equal(b.text, 'Das Rechenblatt jetzt ausdrucken?');
  await b.answer('Nein');
  assert.ok(await noBox(page));
  assert.deepEqual(await page.evaluate(() => window.printed), []);

  // Closed through its title bar, the window is made anew: the switch is ticked.
  await click(page, button('Abbruch'));
  await click(page, button('Info'));
  await info.waitFor(WAIT);
  await check.click();
  await info.getByRole('button', {name: 'Schließen'}).click();
  await info.waitFor({state: 'detached', ...WAIT});
  await click(page, button('Info'));
  await info.waitFor(WAIT);
  assert.equal(await check.isChecked(), true);
  assert.deepEqual(errors, []);
  await page.close();
});
