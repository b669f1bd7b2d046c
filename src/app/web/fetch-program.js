// Asks for the program at once, while the rest of the page is read, and compiles
// it as it arrives: the compiler works beside the page's own scripts instead of
// after them. The program is started from this very request (boot.js): a preload
// link would be fetched twice by an engine that does not hand it to the
// program's own request (WebKit). Where a server names the file otherwise than
// wasm, streaming is refused, and the whole file is compiled once it is in.
'use strict';

// biome-ignore lint/correctness/noUnusedVariables: boot.js starts the program from it
var minusProgram = fetch(document.querySelector('meta[name=minus-program]').content, {
  credentials: 'same-origin',
}).then((response) =>
  WebAssembly.compileStreaming(response.clone()).catch(() =>
    response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)),
  ),
);
