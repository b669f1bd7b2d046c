// Starts the program in the page, and keeps the page's own files for visits
// without a network.
'use strict';

var Module = {
  locateFile: (path) => path,
  printErr: (text) => console.warn(text),
};

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn('Offline-Kopie nicht möglich:', e.message));
}
