// Asks for the program at once, while the rest of the page is read. The program
// is started from this very request (boot.js): a preload link would be fetched
// twice by an engine that does not hand it to the program's own request (WebKit).
'use strict';

// biome-ignore lint/correctness/noUnusedVariables: boot.js starts the program from it
var minusProgram = fetch(document.querySelector('meta[name=minus-program]').content, {
  credentials: 'same-origin',
});
