// The few commands of W3C WebDriver (classic, HTTP and JSON) that the WebKit
// adapter sends to WebKitWebDriver. Node's own fetch is all it needs.

// Every command ends: a browser that no longer answers fails the command after
// this long (longer than any script the tests run, see the capabilities).
const ANSWER_MS = 150000;

export async function newSession(driverUrl, capabilities) {
  const {sessionId} = await send(driverUrl, 'POST', '/session', {capabilities: {alwaysMatch: capabilities}});
  const at = `/session/${sessionId}`;
  const call = (method, path, body, ms) => send(driverUrl, method, at + path, body, ms);
  return {
    navigate: (url) => call('POST', '/url', {url}),
    // A function's source and its arguments; the page returns its result as JSON,
    // and a promise it returns is awaited.
    execute: (source, args) =>
      call('POST', '/execute/sync', {script: `return (${source}).apply(null, arguments)`, args}),
    // One input sequence: pointer and key actions, each source a list of ticks.
    perform: (actions) => call('POST', '/actions', {actions}),
    setWindowRect: (rect) => call('POST', '/window/rect', rect),
    screenshot: async () => Buffer.from(await call('GET', '/screenshot'), 'base64'),
    // The browser quits; one that hangs is left to its driver's end.
    close: () => call('DELETE', '', undefined, 15000),
  };
}

async function send(driverUrl, method, path, body, ms = ANSWER_MS) {
  const response = await fetch(driverUrl + path, {
    method,
    signal: AbortSignal.timeout(ms),
    headers: body === undefined ? {} : {'Content-Type': 'application/json; charset=utf-8'},
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const {value} = await response.json();
  if (!response.ok) {
    throw new Error(`${method} ${path}: ${value.error}: ${value.message}`);
  }
  return value;
}
