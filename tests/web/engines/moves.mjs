// The moves of a child at the page, made through the engine-neutral driver
// (driver.mjs): what to aim at, a click or a drag onto it, the open box read and
// answered. The same targets as the Chromium tests' selectors, in plain CSS: an
// element counts only in a window that is shown and while it is in sight.

export const digit = (d) => ({css: '.ctl.button.drag', text: d});
export const cell = (role) => ({css: `[aria-description="${role}"]`});
export const button = (name) => ({css: `.ctl.button[aria-label="${name}"]`});
export const MARKER = {css: '[aria-label="Markierung"]'};
export const NOTICE = {css: '[aria-description="Belohnung, zum Spielen anklicken"]'};

// The centre of the first target in sight, once there is one.
export function at(page, target) {
  return page.waitFor(
    ({css, text}) => {
      const inSight = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
      const found = [...document.querySelectorAll(`.window:not([hidden]) ${css}`)].find(
        (e) => inSight(e) && (text === undefined || e.textContent.trim() === text),
      );
      if (!found) return null;
      const r = found.getBoundingClientRect();
      return {x: r.x + r.width / 2, y: r.y + r.height / 2};
    },
    target,
    JSON.stringify(target),
  );
}

export async function click(page, target) {
  const p = await at(page, target);
  await page.clickAt(p.x, p.y);
}

export async function drag(page, from, to) {
  await page.drag(await at(page, from), await at(page, to));
}

// Loads the trainer and waits until its digits are in sight.
export async function openTrainer(page, url) {
  await page.goto(url);
  await at(page, digit('0'));
}

// Waits until the shown cell of that role holds the text.
export function cellShows(page, role, text) {
  return page.waitFor(
    ([role, text]) =>
      [...document.querySelectorAll(`.window:not([hidden]) [aria-description="${role}"]`)].some(
        (e) => e.getClientRects().length > 0 && e.textContent === text,
      ),
    [role, text],
    `"${text}" in ${role}`,
  );
}

// The window with that caption, once it is the only one shown.
export function onlyWindow(page, caption) {
  return page.waitFor(
    (caption) => {
      const shown = [...document.querySelectorAll('.window:not([hidden])')];
      return shown.length === 1 && shown[0].querySelector('.caption').textContent === caption;
    },
    caption,
    `only the window "${caption}" shown`,
  );
}

// The open box: its title, text, buttons and the button with the focus. This
// box, not the next one that its answer may open. Texts as the page wrote them:
// WebKit's innerText turns a line break that `white-space: pre-line` keeps into
// a space, though it draws two lines.
export function openBox(page) {
  return page.waitFor(
    () => {
      const d = document.querySelector('dialog[open]');
      if (!d) return null;
      const text = d.querySelector('p, label');
      const focused = document.activeElement;
      return {
        id: d.getAttribute('aria-labelledby'),
        title: d.querySelector('h2').textContent,
        text: text ? text.textContent : '',
        buttons: [...d.querySelectorAll('button')].map((b) => b.textContent),
        focused:
          focused && d.contains(focused)
            ? focused.matches('input')
              ? focused.value
              : focused.textContent
            : null,
      };
    },
    null,
    'an open box',
  );
}

// Clicks the box's button of that name, and waits until the box has gone.
export async function answer(page, box, name) {
  const p = await page.evaluate(
    ([id, name]) => {
      const b = [...document.querySelectorAll(`dialog[aria-labelledby="${id}"] button`)].find(
        (e) => e.textContent === name,
      );
      if (!b) return null;
      const r = b.getBoundingClientRect();
      return {x: r.x + r.width / 2, y: r.y + r.height / 2};
    },
    [box.id, name],
  );
  if (!p) throw new Error(`the box "${box.title}" has no button "${name}"`);
  await page.clickAt(p.x, p.y);
  await boxGone(page, box);
}

export function boxGone(page, box) {
  return page.waitFor(
    (id) => !document.querySelector(`dialog[aria-labelledby="${id}"]`),
    box.id,
    `the box "${box.title}" closed`,
  );
}

export function noBox(page) {
  return page.evaluate(() => !document.querySelector('dialog[open]'));
}

// Types a text key by key.
export async function type(page, text) {
  for (const ch of text) await page.key(ch);
}

// The print dialog is the browser's own window, which waits for a person (in
// WebKitGTK a GTK dialog, in Firefox its print preview): the page records each
// call and what its print-only page held at that moment instead.
export function recordPrinting(page) {
  return page.evaluate(() => {
    window.printed = [];
    window.print = () => {
      window.printed.push({title: document.title, text: document.getElementById('print-page').textContent});
    };
  });
}
