// The page as a whole: it works offline after one visit, asks no other origin,
// speaks the windows' names, and survives a child's random taps, drags and keys.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {box, cell, difference, digit, drag, openTrainer, start, WAIT} from './browser.mjs';

let env;
before(async () => {
  env = await start();
});
after(async () => {
  await env.stop();
});

const T = {timeout: 120000};

test('nothing is asked of another origin; the page is German and titled', T, async () => {
  const requests = [];
  env.context.on('request', (r) => requests.push(r.url()));
  const {page, errors} = await openTrainer(env);
  assert.equal(await page.title(), 'Minuskolonne');
  assert.equal(await page.getAttribute('html', 'lang'), 'de');
  const csp = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
  assert.match(csp, /default-src 'self'/);
  // The scripts and the style sheet are in the page, allowed by their hashes only.
  const sources = (name) =>
    csp
      .split(';')
      .map((d) => d.trim().split(/\s+/))
      .find((d) => d[0] === name)
      .slice(1);
  for (const name of ['script-src', 'style-src']) {
    assert.ok(
      sources(name).some((s) => s.startsWith("'sha256-")),
      `${name} names no hash: ${csp}`,
    );
    assert.ok(!sources(name).some((s) => s === "'unsafe-inline'" || s === "'self'"), `${name}: ${csp}`);
  }
  assert.deepEqual(
    requests.filter((u) => /\.(js|css)$/.test(u) && !u.endsWith('/sw.js')),
    [],
  );
  const origin = new URL(env.url).origin;
  const foreign = requests.filter((u) => !u.startsWith(origin) && !u.startsWith('data:'));
  assert.deepEqual(foreign, []);
  assert.deepEqual(await page.evaluate(() => document.cookie), '');
  assert.equal(await page.evaluate(() => localStorage.length + sessionStorage.length), 0);
  assert.deepEqual(errors, []);
  await page.close();
});

// The fonts of what shows inside ROOT (a selector) that the warm-up under WARM
// did not lay out beforehand, and how many texts were looked at.
function unwarmedFonts(page, root, warm) {
  return page.evaluate(
    ([root, warm]) => {
      const fontOf = (e) => {
        const s = getComputedStyle(e);
        return `${s.fontWeight} ${s.fontSize} ${s.fontFamily}`;
      };
      const warmed = new Set([...document.querySelectorAll(warm)].map(fontOf));
      const used = [...document.querySelectorAll(`${root}, ${root} *`)]
        .filter((e) => [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()))
        .map(fontOf);
      return {
        missing: [...new Set(used)].filter((f) => !warmed.has(f)),
        used: used.length,
        warmed: [...warmed],
      };
    },
    [root, warm],
  );
}

test(
  'the fonts and sizes of the trainer are laid out before the program runs, those of a box after it',
  T,
  async () => {
    const {page} = await openTrainer(env);
    const window = await unwarmedFonts(page, '.window:not([hidden])', '#font-warmup, #font-warmup *');
    assert.ok(window.used > 20, `only ${window.used} texts in the window`);
    assert.deepEqual(window.missing, [], `warmed: ${window.warmed.join(' | ')}`);
    // The boxes' warm-up is laid out once the first window is on screen.
    await page.waitForFunction(() => !document.getElementById('font-warmup-boxes').hidden, null, WAIT);
    const wrong = String(((await difference(page)) + 1) % 10);
    await drag(page, digit(wrong), cell('Ergebnis, Einer'));
    const b = await box(page);
    const boxFonts = await unwarmedFonts(page, 'dialog[open]', '#font-warmup-boxes, #font-warmup-boxes *');
    assert.ok(boxFonts.used >= 3, `only ${boxFonts.used} texts in the box`);
    assert.deepEqual(boxFonts.missing, [], `warmed: ${boxFonts.warmed.join(' | ')}`);
    await b.answer('OK');
    await page.close();
  },
);

test('after one visit the page opens and plays with the network gone', T, async () => {
  const {page} = await openTrainer(env);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, WAIT);
  await env.context.setOffline(true);
  try {
    await page.reload();
    await page.waitForSelector('.window:not([hidden]) .ctl.button.drag', WAIT);
    assert.equal(await page.locator('.window:not([hidden]) .ctl.button.drag').count(), 10);
  } finally {
    await env.context.setOffline(false);
  }
  await page.close();
});

test('screen readers hear the names and roles of the form model', T, async () => {
  const {page} = await openTrainer(env);
  const cdp = await page.context().newCDPSession(page);
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  const seen = nodes
    .filter((n) => !n.ignored)
    .map((n) => ({
      role: n.role?.value,
      name: n.name?.value,
      description: n.description?.value,
    }));
  const has = (role, name, description) =>
    assert.ok(
      seen.some(
        (n) =>
          n.role === role && n.name === name && (description === undefined || n.description === description),
      ),
      `missing: ${role} "${name}" (${description})`,
    );
  for (let d = 0; d <= 9; ++d) has('button', String(d), 'Ziffer zum Ziehen');
  has('button', 'Minus', 'Aufgaben mit einer Zahl zum Abziehen');
  has('button', 'Ende', 'Programm beenden');
  has('image', 'Rakete');
  has('image', 'Mond');
  has('button', 'Schließen');
  assert.ok(seen.some((n) => n.description === 'Ergebnis, Einer'));
  // A box is announced with its text.
  await page.mouse.click(...(await centreOf(page, '.ctl.button[aria-label="Hilfe"]')));
  await page.locator('dialog[open]').waitFor(WAIT);
  const {nodes: withBox} = await cdp.send('Accessibility.getFullAXTree');
  const dialog = withBox.find((n) => n.role && n.role.value === 'alertdialog');
  assert.ok(dialog, 'the box is an alert dialog');
  assert.ok(dialog.description && dialog.description.value.length > 0, 'described by its text');
  await cdp.detach();
  await page.close();
});

async function centreOf(page, selector) {
  const b = await page.locator(`.window:not([hidden]) ${selector}`).first().boundingBox(WAIT);
  return [b.x + b.width / 2, b.y + b.height / 2];
}

// A small fixed random source, so that a failing run can be repeated.
function random(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = Math.imul(s ^ (s >>> 15), 1 | s);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Thousands of events through the browser's input pipeline: far slower on a
// loaded machine than the other tests, so its limit is wider.
test('a monkey of random taps, drags and keys finds no error, and the counters agree', {
  timeout: 400000,
}, async () => {
  const {page, errors} = await openTrainer(env);
  await page.evaluate(() => {
    window.print = () => {};
  });
  const next = random(Number(process.env.MINUS_MONKEY_SEED || 15));
  const events = Number(process.env.MINUS_MONKEY_EVENTS || 3000);
  const keys = [
    'Digit0',
    'Digit5',
    'Digit9',
    'Numpad3',
    'ArrowLeft',
    'ArrowUp',
    'ArrowRight',
    'ArrowDown',
    'Escape',
    'Space',
    'Enter',
    'KeyA',
  ];
  const cdp = await page.context().newCDPSession(page);
  const at = () => [Math.floor(next() * 1024), Math.floor(next() * 768)];
  for (let i = 0; i < events; ++i) {
    // "Ende" answered with Yes, or "Neu starten" tapped: the page starts anew.
    const startsAnew = await page
      .evaluate(() => typeof Minus === 'undefined' || Minus.program.ended)
      .catch(() => true); // the page was going away under the last event
    if (startsAnew) {
      // A reload the monkey started itself ("Neu starten") may still be under way.
      await page.goto(env.url).catch(() => page.waitForLoadState('load'));
      await page.waitForSelector('.window:not([hidden]) .ctl.button.drag', WAIT);
      await page.evaluate(() => {
        window.print = () => {};
      });
      continue;
    }
    // An open box is answered with one of its buttons, or Esc.
    if (await page.locator('dialog[open]').count()) {
      const buttons = page.locator('dialog[open] button');
      const n = await buttons.count();
      const pick = Math.floor(next() * (n + 1));
      if (pick === n) await page.keyboard.press('Escape');
      else await buttons.nth(pick).click();
      continue;
    }
    const r = next();
    const [x, y] = at();
    if (r < 0.35) {
      await page.mouse.click(x, y);
    } else if (r < 0.55) {
      await page.touchscreen.tap(x, y);
    } else if (r < 0.75) {
      const [x2, y2] = at();
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y, id: 1}]});
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [{x: x2, y: y2, id: 1}]});
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    } else if (r < 0.85) {
      const [x2, y2] = at();
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x2, y2, {steps: 2});
      await page.mouse.up();
    } else {
      await page.keyboard.press(keys[Math.floor(next() * keys.length)]);
    }
    if (i % 50 === 0) {
      // Unless the last event ended the program or started the page anew.
      const c = await page
        .evaluate(() => (typeof Minus === 'undefined' || Minus.program.ended ? null : Minus.test.counters()))
        .catch(() => null);
      if (!c) continue;
      const n = (t) => Number((t || '').trim() || 0);
      assert.equal(n(c.points), n(c.hiddenPoints), `points after event ${i}`);
      assert.equal(n(c.errors), n(c.hiddenErrors), `errors after event ${i}`);
    }
  }
  await cdp.detach();
  assert.deepEqual(errors, []);
  await page.close();
});
