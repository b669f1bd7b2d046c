// The pointer on the windows: presses, clicks, taps and drags, by finger, pen or
// mouse. What a press picks up, what a click or a drop reaches and what a tap on
// a digit does, the program decides; the page reports where the pointer went and
// draws the dragged digit under it.
'use strict';

Minus.pointer = (() => {
  const program = Minus.program;
  // How far a pointer moves before a press becomes a drag, in CSS pixels.
  const DRAG_SLOP = {mouse: 4, pen: 6, touch: 10};
  // What a fingertip or a pen covers, in CSS pixels: the program lets it reach a
  // control that is drawn smaller (a carry cell on an upright tablet or a phone).
  const FINGERTIP = 44;

  // The drag under way: Esc ends it without a drop.
  let dragging = null;

  // Where the pointer is on a window's client area, in the desktop's pixels.
  function local(w, clientX, clientY) {
    const r = w.client.getBoundingClientRect();
    const scale = Minus.stage.scale;
    return {x: (clientX - r.left) / scale, y: (clientY - r.top) / scale};
  }

  function watch(w) {
    w.client.addEventListener('pointerdown', (e) => press(w, e));
    w.client.addEventListener('pointermove', (e) => hover(w, e));
    w.client.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  function press(w, e) {
    if (!e.isPrimary || e.button > 0 || program.modal > 0) return;
    if (e.target.closest('.own-input')) return; // lists, check boxes, scroll bars
    e.preventDefault();
    const at = local(w, e.clientX, e.clientY);
    const reach = e.pointerType === 'mouse' ? 0 : FINGERTIP / Minus.stage.scale;
    const source = program.dragSource(w.id, at.x, at.y, reach);
    const slop = DRAG_SLOP[e.pointerType] || DRAG_SLOP.mouse;
    let ghost = null;
    if (source) {
      ghost = makeGhost(source, e);
      program.dragBegan();
    }
    w.client.setPointerCapture(e.pointerId);
    let moved = false;
    const move = (m) => {
      if (m.pointerId !== e.pointerId) return;
      if (Math.hypot(m.clientX - e.clientX, m.clientY - e.clientY) > slop) moved = true;
      if (ghost) placeGhost(ghost, m);
    };
    const finish = (u, cancelled) => {
      if (u && u.pointerId !== e.pointerId) return;
      w.client.removeEventListener('pointermove', move);
      w.client.removeEventListener('pointerup', up);
      w.client.removeEventListener('pointercancel', cancel);
      dragging = null;
      if (source) {
        ghost.el.remove();
        program.dragEnded();
      }
      if (cancelled) return;
      if (source && moved) {
        drop(u, source, reach);
      } else if (source) {
        program.sourceTapped(source);
      } else {
        program.click(w.id, at, local(w, u.clientX, u.clientY), reach);
      }
    };
    const up = (u) => finish(u, false);
    const cancel = (u) => finish(u, true);
    if (source) dragging = {cancel: () => finish(null, true)};
    w.client.addEventListener('pointermove', move);
    w.client.addEventListener('pointerup', up);
    w.client.addEventListener('pointercancel', cancel);
  }

  // A mouse over a button that can be dragged shows the four-way move cursor, as
  // on the desktop: the program says what the pointer is over.
  function hover(w, e) {
    if (e.pointerType !== 'mouse' || e.buttons || program.modal > 0) return;
    const at = local(w, e.clientX, e.clientY);
    const over = program.dragSource(w.id, at.x, at.y, 0) ? 'move' : '';
    if (w.client.style.cursor !== over) w.client.style.cursor = over;
  }

  // The dragged button's digit follows the pointer.
  function makeGhost(source, e) {
    const c = Minus.controls.get(source);
    const ghost = {el: c.el.cloneNode(true), w: c.look.w, h: c.look.h};
    ghost.el.classList.add('ghost');
    ghost.el.removeAttribute('id');
    ghost.el.setAttribute('aria-hidden', 'true');
    Minus.stage.element.appendChild(ghost.el);
    placeGhost(ghost, e);
    return ghost;
  }

  function placeGhost(ghost, e) {
    const p = Minus.stage.toStage(e.clientX, e.clientY);
    ghost.el.style.left = `${p.x - ghost.w / 2}px`;
    ghost.el.style.top = `${p.y - ghost.h / 2}px`;
  }

  // The drop goes to whatever the program finds under the pointer, in whichever
  // of its windows the pointer is.
  function drop(e, source, reach) {
    const under = document.elementFromPoint(e.clientX, e.clientY);
    const client = under?.closest('.client');
    const w = client && Minus.windows.get(+client.dataset.form);
    if (!w) return;
    const at = local(w, e.clientX, e.clientY);
    program.drop(w.id, at.x, at.y, source, reach);
  }

  // Assistive technology activates an element itself, not a point of the window.
  Minus.stage.element.addEventListener('click', (e) => {
    const target = e.target.closest('.ctl[data-id]');
    if (target && e.detail === 0 && !target.classList.contains('own-input')) {
      program.activate(+target.dataset.id);
    }
  });

  // The page's own drag and drop (a picture dragged off, text or a file dropped
  // in) never navigates away from the program.
  document.addEventListener('dragstart', (e) => e.preventDefault());
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => e.preventDefault());

  return {
    watch,
    // Esc in the drag loop: ends the drag without a drop; false when none is under way.
    cancelDrag() {
      if (!dragging) return false;
      dragging.cancel();
      return true;
    },
    get dragging() {
      return dragging !== null;
    },
  };
})();
