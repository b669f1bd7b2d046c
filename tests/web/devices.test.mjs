// The page on the screens children hold: phones and tablets as their browsers lay
// a page out (a mobile layout viewport, touch, two or three device pixels to a
// CSS pixel), upright and turned, with a notch, and started from the home screen.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {
  box,
  button,
  cell,
  markerShown,
  mobileContext,
  openTrainer,
  shown,
  siteAndChromiumForTheFile,
  tap,
  WAIT,
} from './browser.mjs';

const site = siteAndChromiumForTheFile();

const T = {timeout: 120000};

// Each screen upright as given; the test turns it as well.
const DEVICES = [
  {name: 'phone', width: 390, height: 844, dpr: 3},
  {name: 'phone', width: 390, height: 844, dpr: 2},
  {name: 'iPad Air', width: 820, height: 1180, dpr: 2},
  {name: 'iPad', width: 768, height: 1024, dpr: 2},
  {name: 'Android tablet', width: 800, height: 1280, dpr: 2},
];
// What a finger needs, in CSS pixels: the smaller side of a tablet is 600 or more.
const leastFor = ({width, height}) => (Math.min(width, height) >= 600 ? 44 : 24);

async function onDevice(device, run) {
  const context = await mobileContext(site.browser, device);
  try {
    const {page, errors} = await openTrainer({url: site.url}, {context});
    await run(page);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
}

// The layout viewport, the visual viewport, how far the page can be scrolled,
// and the shown windows' boxes, in CSS pixels.
function layout(page) {
  return page.evaluate(() => ({
    inner: {w: innerWidth, h: innerHeight},
    visual: {
      x: visualViewport.offsetLeft,
      y: visualViewport.offsetTop,
      w: visualViewport.width,
      h: visualViewport.height,
      scale: visualViewport.scale,
    },
    scroll: {w: document.documentElement.scrollWidth, h: document.documentElement.scrollHeight},
    windows: [...document.querySelectorAll('.window:not([hidden])')].map((e) => {
      const r = e.getBoundingClientRect();
      return {
        caption: e.querySelector('.caption').textContent,
        left: r.left,
        top: r.top,
        right: r.right,
        bottom: r.bottom,
      };
    }),
  }));
}

function assertFits(seen, size, what) {
  assert.equal(seen.inner.w, size.width, `${what}: the layout viewport is the screen's width`);
  assert.ok(seen.scroll.w <= size.width && seen.scroll.h <= size.height, `${what}: nothing to scroll`);
  assert.equal(seen.visual.scale, 1, `${what}: not zoomed`);
  assert.ok(seen.windows.length > 0, `${what}: a window shows`);
  for (const w of seen.windows) {
    assert.ok(
      w.left >= 0 && w.top >= 0 && w.right <= seen.visual.w + 0.5 && w.bottom <= seen.visual.h + 0.5,
      `${what}: "${w.caption}" stands inside the screen: ${JSON.stringify(w)} in ${JSON.stringify(seen.visual)}`,
    );
  }
}

// The smaller side of every digit button and difference cell.
function targetSizes(page) {
  return page.evaluate(() =>
    [
      ...document.querySelectorAll(
        '.window:not([hidden]) .ctl.button.drag, .window:not([hidden]) [aria-description^="Ergebnis"]',
      ),
    ]
      .filter((e) => e.checkVisibility())
      .map((e) => {
        const r = e.getBoundingClientRect();
        return Math.min(r.width, r.height);
      }),
  );
}

// A carry cell is drawn smaller than a fingertip; a tap that touches its edge
// still chooses it: just above it and just below it, a finger's half away from
// its middle.
async function assertCarryCellReached(page, least) {
  const carry = page.locator(cell('Übertrag, Zehner')).first();
  const r = await carry.boundingBox(WAIT);
  for (const dy of [-1, 1]) {
    const y = r.y + r.height / 2 + dy * Math.max(0, least / 2 - 1);
    await page.touchscreen.tap(r.x + r.width / 2, y);
    await markerShown(page);
    const marker = await page
      .locator(`${shown('[aria-label="Markierung"]')} >> visible=true`)
      .boundingBox(WAIT);
    assert.ok(
      Math.abs(marker.x - r.x) < 1 && Math.abs(marker.y - r.y) < 1,
      `the tap ${dy < 0 ? 'above' : 'below'} the carry cell chose it: ${JSON.stringify({marker, r})}`,
    );
    // A second tap on the chosen cell lets it go again.
    await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
    await page
      .locator(`${shown('[aria-label="Markierung"]')} >> visible=true`)
      .waitFor({state: 'hidden', ...WAIT});
  }
}

for (const device of DEVICES) {
  test(
    `the trainer fits a ${device.name} of ${device.width} x ${device.height} at ${device.dpr}x, upright and turned`,
    T,
    async () => {
      await onDevice(device, async (page) => {
        for (const size of [device, {width: device.height, height: device.width}]) {
          const what = `${size.width} x ${size.height}`;
          if (size !== device) {
            await page.setViewportSize(size);
            // The windows move back inside once the stage has followed the new size.
            await page
              .waitForFunction(
                (w) =>
                  innerWidth === w &&
                  [...document.querySelectorAll('.window:not([hidden])')].every(
                    (e) => e.getBoundingClientRect().bottom <= innerHeight + 0.5,
                  ),
                size.width,
                WAIT,
              )
              .catch(() => {});
          }
          assertFits(await layout(page), size, what);
          const least = leastFor(size);
          const sizes = await targetSizes(page);
          assert.ok(sizes.length >= 13, `${what}: digit buttons and cells found: ${sizes.length}`);
          for (const s of sizes)
            assert.ok(s >= least, `${what}: ${s} CSS px is too small for a finger (${least})`);
          await assertCarryCellReached(page, least);
        }
      });
    },
  );
}

test('on a phone the info window and every box stand inside the screen', T, async () => {
  await onDevice(DEVICES[0], async (page) => {
    const info = page.locator('.window:not([hidden])', {has: page.locator('input[type=checkbox]')});
    await tap(page, button('Info'));
    await info.waitFor(WAIT);
    assertFits(await layout(page), DEVICES[0], 'the info window');
    await tap(page, shown('.ctl.label >> text="O k a y"'));
    await info.waitFor({state: 'hidden', ...WAIT});
    await tap(page, button('Ende'));
    const question = await box(page);
    const r = await page.locator('dialog[open]').boundingBox(WAIT);
    assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.width <= 390 && r.y + r.height <= 844, JSON.stringify(r));
    await question.answer('Nein');
  });
});

test('a pinch or a double tap does not zoom the stage, nor does the page bounce', T, async () => {
  await onDevice(DEVICES[3], async (page) => {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.synthesizePinchGesture', {
      x: 384,
      y: 500,
      scaleFactor: 2.5,
      gestureSourceType: 'touch',
    });
    await cdp.send('Input.synthesizeScrollGesture', {
      x: 384,
      y: 500,
      yDistance: 300,
      gestureSourceType: 'touch',
    });
    const board = await page.locator(cell('Ergebnis, Einer')).first().boundingBox(WAIT);
    await page.touchscreen.tap(board.x + 2, board.y + 2);
    await page.touchscreen.tap(board.x + 2, board.y + 2);
    const seen = await layout(page);
    assert.equal(seen.visual.scale, 1);
    assert.deepEqual([seen.visual.x, seen.visual.y], [0, 0]);
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
  });
});

test('on a notched phone the windows keep to the safe area', T, async () => {
  const device = {width: 844, height: 390, dpr: 3};
  await onDevice(device, async (page) => {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {
      insets: {left: 47, right: 47, top: 0, bottom: 21},
    });
    await page.waitForFunction(
      () => document.querySelector('.window:not([hidden])').getBoundingClientRect().left >= 47,
      null,
      WAIT,
    );
    const seen = await layout(page);
    for (const w of seen.windows) {
      assert.ok(w.left >= 47 && w.right <= 844 - 47 && w.bottom <= 390 - 21, JSON.stringify(w));
    }
  });
});

test('from the home screen the page opens as an app of its own, with its icon', T, async () => {
  await onDevice(DEVICES[2], async (page) => {
    const meta = (name) => page.getAttribute(`meta[name="${name}"]`, 'content');
    assert.equal(await meta('apple-mobile-web-app-capable'), 'yes');
    assert.equal(await meta('apple-mobile-web-app-title'), 'Minuskolonne');
    assert.match(await meta('viewport'), /viewport-fit=cover/);
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel=manifest]').href)).json(),
    );
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.start_url, './');
    // Every icon the home screen may take is there and is a picture.
    const icons = [
      await page.getAttribute('link[rel=apple-touch-icon]', 'href'),
      ...manifest.icons.map((i) => i.src),
    ];
    for (const icon of icons) {
      const type = await page.evaluate(async (src) => {
        const r = await fetch(src);
        return r.ok ? r.headers.get('content-type') : String(r.status);
      }, icon);
      assert.match(type, /^image\//, icon);
    }
  });
});
