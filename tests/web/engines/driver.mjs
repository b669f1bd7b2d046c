// What the core browser tests ask of an engine, whichever drives it. An adapter
// (chromium.mjs, firefox.mjs, webkit.mjs) exports launch(), which starts its
// browser with a fresh profile at a 1024 x 768 viewport, routes everything beyond
// 127.0.0.1 into a sink (sink.mjs) and resolves with
//
//   name               the engine's name
//   page               its one page, a subclass of Page below
//   outside()          what the sink was asked so far: "METHOD url" or "CONNECT host:port"
//   clipboardLineEnd   the line end the engine reads back from the clipboard
//   fresh()            (Firefox and WebKit, for the bench) a page with nothing cached
//                      and no service worker, as {page, close()}
//   close()            ends the browser and everything started for it
//
// The page fills in these primitives:
//
//   goto(url)          load the URL in the page; the records below start anew
//   run(source, arg)   call the function whose source text is given with one
//                      JSON argument in the page, and resolve with its JSON result
//                      (a promise it returns is awaited)
//   clickAt(x, y)      press and release the mouse there (CSS pixels)
//   drag(from, to)     press the mouse at one point, move it to the other, release
//   key(name)          press and release a key: a character, or by its DOM name
//                      Tab, Enter, Escape, ArrowLeft, ArrowUp, ArrowRight, ArrowDown
//   screenshot(path)   the page's viewport as a PNG file
//   errors()           the page's uncaught errors and console errors since goto
//   requests()         the URLs fetched for the page since goto
//
// The page's Content-Security-Policy forbids eval, so every function runs as the
// driver's own source text, never as a string the page compiles.
import {WAIT} from '../browser.mjs';

export class Page {
  evaluate(fn, arg) {
    return this.run(String(fn), arg);
  }

  // Until fn(arg) is true in the page, looked at every frame; fails after the
  // common wait, naming what it waited for.
  waitFor(fn, arg, what) {
    return this.run(
      `async ({arg, timeout, what}) => {
      const test = ${String(fn)};
      const end = performance.now() + timeout;
      for (;;) {
        const value = await test(arg);
        if (value) return value;
        if (performance.now() > end) throw new Error('waited in vain for ' + what);
        // A frame, or a tenth of a second where the engine holds frames back.
        await new Promise((next) => { requestAnimationFrame(next); setTimeout(next, 100); });
      }
    }`,
      {arg, timeout: WAIT.timeout, what},
    );
  }
}

// Splits a drag into steps, so that the page sees the pointer move past its
// drag threshold before it arrives.
export function dragPath(from, to, steps = 4) {
  return Array.from({length: steps}, (_, i) => ({
    x: Math.round(from.x + ((to.x - from.x) * (i + 1)) / steps),
    y: Math.round(from.y + ((to.y - from.y) * (i + 1)) / steps),
  }));
}
