// Starts the program in the page, and keeps the page's own files for visits
// without a network.
'use strict';

// The program's file is named after its content, and the build writes that name
// into the page: this page runs exactly the program it was built with, whatever
// version a cache or a half-finished publish holds beside it.
const PROGRAM = document.querySelector('meta[name=minus-program]').content;

// biome-ignore lint/correctness/noUnusedVariables: the program's glue reads it
var Module = {
  locateFile: (path) => (path.endsWith('.wasm') ? PROGRAM : path),
  // Compiled by the page's head while it arrived (fetch-program.js); only its
  // instance is made here, with what the glue hands it.
  instantiateWasm(imports, done) {
    minusProgram
      .then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
      .catch((e) => console.error('Minuskolonne konnte nicht geladen werden:', e.message));
    return {};
  },
  printErr: (text) => console.warn(text),
  // For bench/web.sh: when the program's code is compiled and ready to run.
  onRuntimeInitialized: () => performance.mark('minus-runtime-ready'),
};

// Only once the first window is on screen and the page is idle, so that copying
// the files for offline use does not compete with the first visit's start.
window.addEventListener(
  'minus-first-frame',
  () => {
    document.getElementById('font-warmup-boxes').hidden = false;
  },
  {once: true},
);

if ('serviceWorker' in navigator) {
  window.addEventListener(
    'minus-first-frame',
    () => {
      const whenIdle = window.requestIdleCallback || ((task) => setTimeout(task));
      whenIdle(
        () => {
          navigator.serviceWorker
            .register('sw.js')
            .then(lookForNewVersion, (e) => console.warn('Offline-Kopie nicht möglich:', e.message))
            .finally(() => performance.mark('minus-update-checked'));
        },
        {timeout: 2000},
      );
    },
    {once: true},
  );
}

// A returning visit asks for a new version itself, on every visit: the browser's
// own look after a navigation comes when the browser sees fit, and a loaded
// machine may put it off past the visit. The worker that serves the page does the
// asking (sw.js) and answers when it is done.
function lookForNewVersion() {
  const worker = navigator.serviceWorker.controller;
  if (!worker) return undefined;
  return new Promise((looked) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = looked;
    worker.postMessage('look-for-new-version', [channel.port2]);
  });
}
