// The page's calls into the program, grouped by what they are about: every
// entry point the program exports (web_input.cpp) is called from here and from
// nowhere else. Input reaches the program only while it can take it: not while
// a box holds its handler, nor after it ended.
'use strict';

var Minus = {};

Minus.program = (() => {
  let modal = 0;
  let ended = false;
  const whenFree = [];

  function call(name, ...args) {
    if (modal > 0 || ended || typeof Module === 'undefined' || !Module.calledRun) return 0;
    return Module[`_minus_${name}`](...args);
  }

  return {
    // Windows: the window manager's reports.
    activated: (form) => call('activated', form),
    closeClicked: (form) => call('close', form),
    dragged: (form, left, top) => call('dragged', form, left, top),
    screenResized: () => call('screen_resized'),
    // The pointer: what it can pick up, clicks, drags and drops. Points are in
    // the desktop's pixels of the window's client area; reach is how far a
    // fingertip reaches (0 for a mouse).
    dragSource: (form, x, y, reach) => call('drag_source', form, x, y, reach),
    click: (form, press, release, reach) =>
      call('click', form, press.x, press.y, release.x, release.y, reach),
    dragBegan: () => call('drag_began'),
    dragEnded: () => call('drag_ended'),
    sourceTapped: (source) => call('source_tapped', source),
    drop: (form, x, y, source, reach) => call('drop', form, x, y, source, reach),
    // Keys, and a control activated by assistive technology or its key.
    key: (form, code, repeat, shift) => call('key', form, code, repeat ? 1 : 0, shift),
    activate: (control) => call('activate', control),
    // Controls that take their own input, and timers.
    checked: (control, ticked) => call('check', control, ticked ? 1 : 0),
    scrolled: (control, value) => call('scroll', control, value, 1),
    scrollStepped: (control, steps, large) => call('scroll_step', control, steps, large ? 1 : 0),
    scrollReleased: (control) => call('scroll_released', control),
    ticked: (timer) => call('tick', timer),

    // A box holds the program while it is open.
    get modal() {
      return modal;
    },
    get ended() {
      return ended;
    },
    enterModal() {
      ++modal;
    },
    leaveModal() {
      --modal;
      // Once the handler that waited for the box has run on.
      if (modal === 0 && whenFree.length) {
        setTimeout(() => {
          for (const task of whenFree.splice(0)) task();
        });
      }
    },
    // Runs the task now if the program can take input, or once it can.
    whenFree(task) {
      if (modal === 0) task();
      else whenFree.push(task);
    },
    end() {
      ended = true;
    },
  };
})();
