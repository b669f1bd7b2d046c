// The stage: the desktop's screen in its pixels, scaled to fit the screen of the
// page (the viewport within a notched display's safe area), large enough for the
// largest window made so far.
'use strict';

Minus.stage = (() => {
  // The frame drawn around a window, in the desktop's pixels.
  const TITLE = 28;
  const BORDER = 1;
  // Space kept free around the largest window when the stage is scaled, in CSS
  // pixels: on a phone every pixel goes to the window.
  const marginFor = (w, h) => (Math.min(w, h) >= 600 ? 8 : 2);

  const stageEl = document.getElementById('stage');
  const screenEl = document.getElementById('screen');
  const onRescale = [];
  let scale = 1;
  let largest = {w: 0, h: 0}; // the largest window's outer size

  // The screen's size and place, read when it changes: reading it forces the
  // page to be laid out there and then, which in the middle of building a window
  // costs the first frame a layout of its own. Not read while the scripts run
  // either: the page's first layout (the fonts of #font-warmup) is then done by
  // the browser while the program still compiles, and the program's first
  // question finds it done; only where no frame came in between does that
  // question lay the page out.
  let measured = null;

  function measureScreen() {
    const r = screenEl.getBoundingClientRect();
    return {x: r.left, y: r.top, w: r.width, h: r.height};
  }

  function viewport() {
    if (!measured) {
      measured = measureScreen();
      rescale();
    }
    return measured;
  }

  function rescale() {
    const vw = measured.w;
    const vh = measured.h;
    if (largest.w > 0) {
      const margin = marginFor(vw, vh);
      scale = Math.min((vw - 2 * margin) / largest.w, (vh - 2 * margin) / largest.h);
    }
    stageEl.style.width = `${vw / scale}px`;
    stageEl.style.height = `${vh / scale}px`;
    stageEl.style.transform = `scale(${scale})`;
    for (const f of onRescale) f();
  }

  // Turning a tablet, a browser window resized, a toolbar that comes and goes:
  // the program moves back inside what now reaches past the screen, once no box
  // holds it.
  let resizePending = false;
  new ResizeObserver(() => {
    const now = measureScreen();
    if (!measured) {
      // The first report, laid out by the browser before anything asked.
      measured = now;
      rescale();
      return;
    }
    if (now.w === measured.w && now.h === measured.h && now.x === measured.x && now.y === measured.y) return;
    measured = now;
    rescale();
    if (resizePending) return;
    resizePending = true;
    Minus.program.whenFree(() => {
      resizePending = false;
      Minus.program.screenResized();
    });
  }).observe(screenEl);

  // A window's outer size: the stage grows to hold the largest.
  function holdWindow(width, height) {
    const outerW = width + 2 * BORDER;
    const outerH = height + TITLE + 2 * BORDER;
    if (outerW > largest.w || outerH > largest.h) {
      largest = {w: Math.max(largest.w, outerW), h: Math.max(largest.h, outerH)};
      if (measured) rescale();
      else viewport();
    }
  }

  return {
    element: stageEl,
    titleHeight: TITLE,
    border: BORDER,
    holdWindow,
    // Called after every change of scale (a canvas draws its pixels anew).
    onRescale: (f) => onRescale.push(f),
    get scale() {
      return scale;
    },
    // A point of the viewport on the stage, and back.
    toStage(clientX, clientY) {
      const v = viewport();
      return {x: (clientX - v.x) / scale, y: (clientY - v.y) / scale};
    },
    toScreen(x, y) {
      const v = viewport();
      return {x: v.x + x * scale, y: v.y + y * scale};
    },
    screenWidth: () => Math.floor(viewport().w / scale),
    screenHeight: () => Math.floor(viewport().h / scale),
  };
})();

// Makes an element of the page, with its class, in its parent.
Minus.el = (tag, className, parent) => {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (parent) parent.appendChild(e);
  return e;
};
