// The page plays the window manager: one panel per form with its title bar and
// close button, stacking, which window is active, and the title-bar drag. Where a
// window stands the program decides (it keeps a grip of a dragged title bar on
// the screen); the panel only shows it.
'use strict';

Minus.windows = (() => {
  const el = Minus.el;
  const program = Minus.program;
  const windows = new Map(); // form id -> window
  let active = 0;
  let zTop = 1;
  let firstShown = false;

  function create(id, width, height, font) {
    const panel = el('section', 'window', Minus.stage.element);
    panel.hidden = true;
    panel.dataset.form = id;
    const bar = el('div', 'titlebar', panel);
    const icon = el('img', 'icon', bar);
    icon.alt = '';
    const caption = el('span', 'caption', bar);
    caption.id = `caption-${id}`;
    panel.setAttribute('aria-labelledby', caption.id);
    const close = el('button', 'close', bar);
    close.type = 'button';
    close.title = 'Schließen';
    close.setAttribute('aria-label', 'Schließen');
    close.addEventListener('click', () => program.closeClicked(id));
    const client = el('div', 'client', panel);
    client.dataset.form = id;
    // The canvas comes with the first drawing: most windows never draw, and a
    // canvas's pixels cost memory and time in every frame.
    const w = {
      id,
      panel,
      bar,
      icon,
      caption,
      client,
      canvas: null,
      width,
      height,
      font,
      items: [],
      pending: [],
      painting: false,
      look: {},
    };
    windows.set(id, w);
    panel.addEventListener('pointerdown', () => activate(id), true);
    bar.addEventListener('pointerdown', (e) => moveByTitle(w, e));
    Minus.pointer.watch(w);
    Minus.stage.holdWindow(width, height);
  }

  function apply(id, look) {
    const w = windows.get(id);
    if (!w) return;
    const old = w.look;
    if (look.caption !== old.caption) w.caption.textContent = look.caption;
    if (look.left !== old.left) w.panel.style.left = `${look.left}px`;
    if (look.top !== old.top) w.panel.style.top = `${look.top}px`;
    if (look.w !== old.w || look.h !== old.h) {
      w.client.style.width = `${look.w}px`;
      w.client.style.height = `${look.h}px`;
      w.width = look.w;
      w.height = look.h;
      Minus.canvas.resize(w);
    }
    if (look.back !== old.back) w.client.style.background = look.back;
    if (look.icon !== old.icon) {
      w.icon.hidden = !look.icon;
      if (look.icon) w.icon.src = `icons/${look.icon}.png`;
    }
    w.look = look;
  }

  function show(id) {
    const w = windows.get(id);
    if (!w) return;
    w.panel.hidden = false;
    raise(w);
    Minus.keys.focusFirstTabStop(w);
    if (!firstShown) {
      firstShown = true;
      // The frame begins in the callback; the task after it runs once the frame
      // is laid out and painted.
      requestAnimationFrame(() => {
        performance.mark('minus-first-frame');
        setTimeout(() => {
          performance.mark('minus-first-frame-painted');
          window.dispatchEvent(new Event('minus-first-frame'));
        });
      });
    }
  }

  function raise(w) {
    w.panel.style.zIndex = ++zTop;
    active = w.id;
    for (const other of windows.values()) other.panel.classList.toggle('active', other === w);
  }

  function hide(id) {
    const w = windows.get(id);
    if (!w) return;
    w.panel.hidden = true;
    if (active === id) activateTopmost();
  }

  function destroy(id) {
    const w = windows.get(id);
    if (!w) return;
    Minus.controls.forgetWindow(id);
    w.panel.remove();
    windows.delete(id);
    if (active === id) activateTopmost();
  }

  // When the active window goes, the window system makes the frontmost of the
  // others active, and says so.
  function activateTopmost() {
    active = 0;
    let top = null;
    for (const w of windows.values()) {
      if (!w.panel.hidden && (!top || +w.panel.style.zIndex > +top.panel.style.zIndex)) top = w;
    }
    if (top) {
      raise(top);
      queueMicrotask(() => program.activated(top.id));
    }
  }

  // A press anywhere on a window that is not the active one activates it first.
  function activate(id) {
    const w = windows.get(id);
    if (!w || active === id || program.modal > 0) return;
    raise(w);
    program.activated(id);
  }

  // The panel follows the pointer as the program places it.
  function moveByTitle(w, e) {
    if (e.target.closest('.close') || !e.isPrimary) return;
    e.preventDefault();
    const start = Minus.stage.toStage(e.clientX, e.clientY);
    const left = w.look.left;
    const top = w.look.top;
    w.bar.setPointerCapture(e.pointerId);
    const move = (m) => {
      const p = Minus.stage.toStage(m.clientX, m.clientY);
      program.dragged(w.id, Math.round(left + p.x - start.x), Math.round(top + p.y - start.y));
    };
    const end = () => {
      w.bar.removeEventListener('pointermove', move);
      w.bar.removeEventListener('pointerup', end);
      w.bar.removeEventListener('pointercancel', end);
    };
    w.bar.addEventListener('pointermove', move);
    w.bar.addEventListener('pointerup', end);
    w.bar.addEventListener('pointercancel', end);
  }

  // The program ended: every window goes.
  function removeAll() {
    for (const w of windows.values()) w.panel.remove();
    windows.clear();
  }

  return {
    create,
    apply,
    show,
    hide,
    destroy,
    removeAll,
    get: (id) => windows.get(id),
    all: () => windows.values(),
    get active() {
      return active;
    },
  };
})();
