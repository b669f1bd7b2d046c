// WebKitGTK's MiniBrowser through WebKitWebDriver (W3C WebDriver, classic), on
// an Xvfb display of its own: WebKit is the engine of every iPad browser. In
// automation mode MiniBrowser keeps no data between runs (an ephemeral session),
// so every launch starts with an empty profile; everything not meant for the
// loopback address goes into the sink.
import {spawn} from 'node:child_process';
import {writeFile} from 'node:fs/promises';
import {freePort} from '../browser.mjs';
import {dragPath, Page} from './driver.mjs';
import {startSink} from './sink.mjs';
import {newSession} from './webdriver.mjs';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebDriver's code points for the named keys.
const KEY_CODES = {
  Tab: '\uE004',
  Enter: '\uE007',
  Escape: '\uE00C',
  ArrowLeft: '\uE012',
  ArrowUp: '\uE013',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
};

// WebDriver classic reports neither console messages nor a page's errors, and
// the engine writes no console message of an ephemeral session to its output.
// So the page keeps its own record, from the moment it has loaded; by then the
// program has mostly started. An error in its start that stops it shows as a
// trainer that never comes; one that does not is left to the other engines,
// which run the same start with the browser's own record.
function recordErrors() {
  if (window.minusErrors) return;
  window.minusErrors = [];
  addEventListener('error', (e) => minusErrors.push(`page: ${e.message}`));
  addEventListener('unhandledrejection', (e) => minusErrors.push(`page: ${e.reason?.message || e.reason}`));
  document.addEventListener('securitypolicyviolation', (e) =>
    minusErrors.push(`console: refused ${e.blockedURI} (${e.violatedDirective})`),
  );
  const error = console.error;
  console.error = (...args) => {
    minusErrors.push(`console: ${args.join(' ')}`);
    error.apply(console, args);
  };
}

class WebKitPage extends Page {
  constructor(session) {
    super();
    this.session = session;
  }

  async goto(url) {
    await this.session.navigate(url);
    await this.session.execute(String(recordErrors), []);
  }

  run(source, arg) {
    return this.session.execute(source, [arg]);
  }

  clickAt(x, y) {
    return this.pointer([
      {type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0},
      {type: 'pointerDown', button: 0},
      {type: 'pointerUp', button: 0},
    ]);
  }

  drag(from, to) {
    const move = (p) => ({
      type: 'pointerMove',
      x: Math.round(p.x),
      y: Math.round(p.y),
      origin: 'viewport',
      duration: 0,
    });
    return this.pointer([
      move(from),
      {type: 'pointerDown', button: 0},
      ...dragPath(from, to).map(move),
      {type: 'pointerUp', button: 0},
    ]);
  }

  key(name) {
    const value = KEY_CODES[name] || name;
    return this.session.perform([
      {
        type: 'key',
        id: 'keyboard',
        actions: [
          {type: 'keyDown', value},
          {type: 'keyUp', value},
        ],
      },
    ]);
  }

  pointer(actions) {
    return this.session.perform([
      {type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'}, actions},
    ]);
  }

  async screenshot(path) {
    await writeFile(path, await this.session.screenshot());
  }

  errors() {
    return this.session.execute(
      String(() => window.minusErrors || ['the error record is gone']),
      [],
    );
  }

  // Without network events in WebDriver classic, the page's own record of what
  // it loaded: the document and every resource it fetched. The service
  // worker's fetches are not in it; the sink sees those that leave 127.0.0.1.
  requests() {
    return this.session.execute(
      String(() =>
        performance
          .getEntriesByType('navigation')
          .concat(performance.getEntriesByType('resource'))
          .map((e) => e.name),
      ),
      [],
    );
  }
}

// A display and a driver outlive no test run, even one cut off before close().
const children = new Set();
process.on('exit', () => {
  for (const child of children) child.kill();
});

function watched(child) {
  children.add(child);
  child.once('exit', () => children.delete(child));
  return child;
}

// A child process that ends when asked, and says so.
function ended(child) {
  return child.exitCode !== null || child.signalCode !== null
    ? Promise.resolve()
    : new Promise((done) => child.once('exit', done));
}

async function stop(child) {
  if (child.exitCode === null && child.signalCode === null) child.kill();
  await ended(child);
}

// An X display of its own: Xvfb picks a free number and writes it to fd 3.
async function startDisplay() {
  const xvfb = watched(
    spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
    }),
  );
  let said = '';
  xvfb.stderr.on('data', (d) => {
    said += d;
  });
  const display = await new Promise((ok, fail) => {
    xvfb.stdio[3].once('data', (d) => ok(`:${String(d).trim()}`));
    xvfb.once('exit', () => fail(new Error(`Xvfb did not start: ${said}`)));
    xvfb.once('error', fail);
  });
  return {display, xvfb};
}

// The driver answers once it listens; until then a connection is refused.
async function startDriver(display) {
  const port = await freePort();
  const driver = watched(
    spawn('WebKitWebDriver', [`--port=${port}`], {
      env: {...process.env, DISPLAY: display},
      stdio: ['ignore', 'ignore', 'pipe'],
    }),
  );
  let said = '';
  driver.stderr.on('data', (d) => {
    said += d;
  });
  const url = `http://127.0.0.1:${port}`;
  for (const start = Date.now(); Date.now() - start < 15000; ) {
    if (driver.exitCode !== null) break;
    try {
      await fetch(`${url}/status`);
      return {driver, url};
    } catch {
      await new Promise((next) => setTimeout(next, 50));
    }
  }
  await stop(driver);
  throw new Error(`WebKitWebDriver did not answer: ${said}`);
}

export async function launch({viewport = {width: 1024, height: 768}} = {}) {
  const sink = await startSink();
  // What was started so far, ended in reverse order.
  const running = [];
  const end = async () => {
    for (const stopIt of running.reverse()) await stopIt();
  };
  try {
    const {display, xvfb} = await startDisplay();
    running.push(() => stop(xvfb));
    const {driver, url} = await startDriver(display);
    running.push(() => stop(driver));
    // A navigation ends with the page's load event. With "eager" (at the parsed
    // document) the next script waited now and then for the page load timeout,
    // though the page had loaded, on a busy machine.
    const capabilities = {
      pageLoadStrategy: 'normal',
      timeouts: {script: 120000, pageLoad: 60000},
      'webkitgtk:browserOptions': {
        binary: process.env.MINUS_MINIBROWSER || MINIBROWSER,
        // The clipboard is read back as a paste would, without the menu a person
        // would answer.
        args: [
          '--automation',
          '--javascript-can-access-clipboard=true',
          `--proxy=${sink.url}`,
          '--ignore-host=127.0.0.1',
        ],
      },
    };
    const open = async () => {
      const session = await newSession(url, capabilities);
      // The window's frame and toolbar take their share of its height.
      await session.setWindowRect({x: 0, y: 0, ...viewport});
      const inner = await session.execute(
        String(() => [innerWidth, innerHeight]),
        [],
      );
      await session.setWindowRect({
        width: 2 * viewport.width - inner[0],
        height: 2 * viewport.height - inner[1],
      });
      return session;
    };
    let session = await open();
    const browser = {
      name: 'WebKit',
      // WebKitGTK reads the clipboard's text back with LF line ends, whatever was
      // written (a round trip of "a\r\nb" gives "a\nb").
      clipboardLineEnd: '\n',
      page: new WebKitPage(session),
      outside: () => [...sink.asked],
      // A page with nothing cached and no service worker: a new browser, since
      // the driver keeps one session at a time. The page before it is gone.
      async fresh() {
        await session.close().catch(() => {});
        session = await open();
        browser.page = new WebKitPage(session);
        return {page: browser.page, close: async () => {}};
      },
      async close() {
        await session.close().catch(() => {});
        await end();
        await sink.stop();
      },
    };
    return browser;
  } catch (e) {
    await end();
    await sink.stop();
    throw e;
  }
}
