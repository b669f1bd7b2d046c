// Keys and the focus. Every key goes to the active window first, with the codes
// the windows expect (the DOM's key codes: 48-57 for the digits of the main
// rows, 96-105 for the keypad, 37-40 for the arrows, 27 for Esc); then the
// focused control may take it too, as on the desktop. Tab goes round the
// window's tab stops.
'use strict';

Minus.keys = (() => {
  const program = Minus.program;

  // Shift, Ctrl and Alt held with a key, as the windows count them.
  function shiftMask(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
  }

  // The window's tab stops that show, in the order Tab goes round them.
  function tabStops(w) {
    return [...w.client.querySelectorAll('.ctl[data-tab-stop]')].filter((e) => e.offsetParent !== null);
  }

  // What takes the focus for a control's element: the input inside it, if any.
  function focusTarget(e) {
    return e.matches('input') ? e : e.querySelector('input') || e;
  }

  // Tab moves the focus round the tab stops of the window, as on the desktop;
  // the window hears the key as well (the trainer chooses its next cell by it).
  function moveFocus(formId, back) {
    const w = Minus.windows.get(formId);
    if (!w) return;
    const stops = tabStops(w);
    if (!stops.length) return;
    const at = stops.findIndex((e) => e.contains(document.activeElement));
    const next = at < 0 ? (back ? stops.length - 1 : 0) : (at + (back ? stops.length - 1 : 1)) % stops.length;
    focusTarget(stops[next]).focus();
  }

  // Tab and Alt with a letter belong to the windows, as on the desktop; Ctrl
  // and the system key stay the browser's (reload, print, zoom), and so do F1-F12.
  document.addEventListener('keydown', (e) => {
    const form = Minus.windows.active;
    if (program.modal > 0 || program.ended || !form) return;
    // The drag loop holds the keys: Esc ends the drag without a drop.
    if (Minus.pointer.dragging) {
      e.preventDefault();
      if (e.keyCode === 27) Minus.pointer.cancelDrag();
      return;
    }
    if (e.ctrlKey || e.metaKey) return;
    if (e.keyCode >= 112 && e.keyCode <= 123) return;
    const focused = document.activeElement;
    const control = focused?.closest?.('.ctl[data-id]');
    const ownKey = control && Minus.controls.keepsOwnKey(+control.dataset.id, e);
    if (!ownKey) e.preventDefault();
    program.key(form, e.keyCode, e.repeat, shiftMask(e));
    if (e.keyCode === 9 && !e.repeat) moveFocus(form, e.shiftKey);
    if (control) Minus.controls.keyAfterWindow(+control.dataset.id, e, shiftMask(e));
  });

  return {
    focusTarget,
    // A window shown takes the focus on its first tab stop, as on the desktop,
    // unless the program already put it somewhere inside.
    focusFirstTabStop(w) {
      if (w.panel.contains(document.activeElement)) return;
      const first = tabStops(w)[0];
      if (first) focusTarget(first).focus({preventScroll: true});
    },
  };
})();
