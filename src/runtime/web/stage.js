// The page's side of the browser renderer: one panel per form, one element per
// control, placed at the desktop's pixels on a stage scaled to fit the viewport.
// It shows what the program decides and reports what the child does; every rule
// of how the windows behave stays in the program (web_backend.cpp and the form
// host behind it).
'use strict';

var Minus = (() => {
  // The frame drawn around a window, in the desktop's pixels.
  const TITLE = 28;
  const BORDER = 1;
  // Space kept free around the largest window when the stage is scaled, in CSS
  // pixels: on a phone every pixel goes to the window.
  const marginFor = (w, h) => (Math.min(w, h) >= 600 ? 8 : 2);
  // How far a pointer moves before a press becomes a drag, in CSS pixels.
  const DRAG_SLOP = {mouse: 4, pen: 6, touch: 10};
  // What a fingertip or a pen covers, in CSS pixels: the program lets it reach a
  // control that is drawn smaller (a carry cell on an upright tablet or a phone).
  const FINGERTIP = 44;

  const stageEl = document.getElementById('stage');
  const windows = new Map();   // form id -> window
  const controls = new Map();  // control id -> control
  let scale = 1;
  let largest = {w: 0, h: 0};  // the largest window's outer size
  let active = 0;
  let zTop = 1;
  let modal = 0;
  let ended = false;
  let firstShown = false;

  // Input goes to the program only while it can take it: not while a box
  // holds its handler, nor after it ended.
  function call(name, ...args) {
    if (modal > 0 || ended || typeof Module === 'undefined' || !Module.calledRun) return 0;
    return Module['_minus_' + name](...args);
  }

  function el(tag, className, parent) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (parent) parent.appendChild(e);
    return e;
  }

  // --- the stage ---------------------------------------------------------

  // The screen's size and place (the viewport within a notched display's safe
  // area), read when it changes: reading it forces the page to be laid out there
  // and then, which in the middle of building a window costs the first frame a
  // layout of its own.
  const screenEl = document.getElementById('screen');
  let viewport = measureScreen();

  function measureScreen() {
    const r = screenEl.getBoundingClientRect();
    return {x: r.left, y: r.top, w: r.width, h: r.height};
  }

  function rescale() {
    const vw = viewport.w;
    const vh = viewport.h;
    if (largest.w > 0) {
      const margin = marginFor(vw, vh);
      scale = Math.min((vw - 2 * margin) / largest.w, (vh - 2 * margin) / largest.h);
    }
    stageEl.style.width = vw / scale + 'px';
    stageEl.style.height = vh / scale + 'px';
    stageEl.style.transform = `scale(${scale})`;
    for (const w of windows.values()) sizeCanvas(w);
  }
  // Turning a tablet, a browser window resized, a toolbar that comes and goes:
  // the program moves back inside what now reaches past the screen, once no box
  // holds it.
  let resizePending = false;
  new ResizeObserver(() => {
    const now = measureScreen();
    if (now.w === viewport.w && now.h === viewport.h && now.x === viewport.x && now.y === viewport.y) return;
    viewport = now;
    rescale();
    resizePending = true;
    tellResized();
  }).observe(screenEl);

  function tellResized() {
    if (resizePending && modal === 0 && windows.size > 0) {
      resizePending = false;
      call('screen_resized');
    }
  }

  function toStage(clientX, clientY) {
    return {x: (clientX - viewport.x) / scale, y: (clientY - viewport.y) / scale};
  }

  // --- windows -----------------------------------------------------------

  function createWindow(id, width, height, font) {
    const panel = el('section', 'window', stageEl);
    panel.hidden = true;
    panel.dataset.form = id;
    const bar = el('div', 'titlebar', panel);
    const icon = el('img', 'icon', bar);
    icon.alt = '';
    const caption = el('span', 'caption', bar);
    caption.id = 'caption-' + id;
    panel.setAttribute('aria-labelledby', caption.id);
    const close = el('button', 'close', bar);
    close.type = 'button';
    close.title = 'Schließen';
    close.setAttribute('aria-label', 'Schließen');
    close.addEventListener('click', () => call('close', id));
    const client = el('div', 'client', panel);
    client.dataset.form = id;
    // The canvas comes with the first drawing: most windows never draw, and a
    // canvas's pixels cost memory and time in every frame.
    const w = {id, panel, bar, icon, caption, client, canvas: null, width, height, font,
               items: [], pending: [], painting: false, look: {}};
    windows.set(id, w);
    panel.addEventListener('pointerdown', () => activate(id), true);
    bar.addEventListener('pointerdown', (e) => moveWindow(w, e));
    client.addEventListener('pointerdown', (e) => press(w, e));
    client.addEventListener('pointermove', (e) => hover(w, e));
    client.addEventListener('contextmenu', (e) => e.preventDefault());
    const outerW = width + 2 * BORDER;
    const outerH = height + TITLE + 2 * BORDER;
    if (outerW > largest.w || outerH > largest.h) {
      largest = {w: Math.max(largest.w, outerW), h: Math.max(largest.h, outerH)};
      rescale();
    }
  }

  function applyForm(id, look) {
    const w = windows.get(id);
    if (!w) return;
    const old = w.look;
    if (look.caption !== old.caption) w.caption.textContent = look.caption;
    if (look.left !== old.left) w.panel.style.left = look.left + 'px';
    if (look.top !== old.top) w.panel.style.top = look.top + 'px';
    if (look.w !== old.w || look.h !== old.h) {
      w.client.style.width = look.w + 'px';
      w.client.style.height = look.h + 'px';
      w.width = look.w;
      w.height = look.h;
      sizeCanvas(w);
    }
    if (look.back !== old.back) w.client.style.background = look.back;
    if (look.icon !== old.icon) {
      w.icon.hidden = !look.icon;
      if (look.icon) w.icon.src = 'icons/' + look.icon + '.png';
    }
    w.look = look;
  }

  function showWindow(id) {
    const w = windows.get(id);
    if (!w) return;
    w.panel.hidden = false;
    raise(w);
    // A window shown takes the focus on its first tab stop, as on the desktop,
    // unless the program already put it somewhere inside.
    if (!w.panel.contains(document.activeElement)) {
      const first = tabStops(w)[0];
      if (first) focusTarget(first).focus({preventScroll: true});
    }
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

  function hideWindow(id) {
    const w = windows.get(id);
    if (!w) return;
    w.panel.hidden = true;
    if (active === id) activateTopmost();
  }

  function destroyWindow(id) {
    const w = windows.get(id);
    if (!w) return;
    for (const [cid, c] of controls) {
      if (c.form === id) {
        stopTimer(c);
        controls.delete(cid);
      }
    }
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
      queueMicrotask(() => call('activated', top.id));
    }
  }

  // A press anywhere on a window that is not the active one activates it first.
  function activate(id) {
    const w = windows.get(id);
    if (!w || active === id || modal > 0) return;
    raise(w);
    call('activated', id);
  }

  // The panel follows the pointer as the program places it: the program keeps a
  // grip of its title bar on the screen.
  function moveWindow(w, e) {
    if (e.target.closest('.close') || !e.isPrimary) return;
    e.preventDefault();
    const start = toStage(e.clientX, e.clientY);
    const left = w.look.left;
    const top = w.look.top;
    w.bar.setPointerCapture(e.pointerId);
    const move = (m) => {
      const p = toStage(m.clientX, m.clientY);
      call('dragged', w.id, Math.round(left + p.x - start.x), Math.round(top + p.y - start.y));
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

  // --- pointer input: clicks, taps and drags --------------------------------

  // Where the pointer is on a window's client area, in the desktop's pixels.
  function local(w, clientX, clientY) {
    const r = w.client.getBoundingClientRect();
    return {x: (clientX - r.left) / scale, y: (clientY - r.top) / scale};
  }

  // The drag under way: Esc ends it without a drop.
  let dragging = null;

  function press(w, e) {
    if (!e.isPrimary || e.button > 0 || modal > 0) return;
    if (e.target.closest('.own-input')) return;  // lists, check boxes, scroll bars
    e.preventDefault();
    const at = local(w, e.clientX, e.clientY);
    const reach = e.pointerType === 'mouse' ? 0 : FINGERTIP / scale;
    const source = call('drag_source', w.id, at.x, at.y, reach);
    const slop = DRAG_SLOP[e.pointerType] || DRAG_SLOP.mouse;
    let ghost = null;
    if (source) {
      ghost = makeGhost(source, e);
      call('drag_began');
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
        call('drag_ended');
      }
      if (cancelled) return;
      if (source && moved) {
        drop(u, source, reach);
      } else if (source) {
        tapSource(w, source);
      } else {
        const end = local(w, u.clientX, u.clientY);
        call('click', w.id, at.x, at.y, end.x, end.y, reach);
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
    if (e.pointerType !== 'mouse' || e.buttons || modal > 0) return;
    const at = local(w, e.clientX, e.clientY);
    const over = call('drag_source', w.id, at.x, at.y, 0) ? 'move' : '';
    if (w.client.style.cursor !== over) w.client.style.cursor = over;
  }

  // The dragged button's digit follows the pointer.
  function makeGhost(source, e) {
    const c = controls.get(source);
    const ghost = {el: c.el.cloneNode(true), w: c.look.w, h: c.look.h};
    ghost.el.classList.add('ghost');
    ghost.el.removeAttribute('id');
    ghost.el.setAttribute('aria-hidden', 'true');
    stageEl.appendChild(ghost.el);
    placeGhost(ghost, e);
    return ghost;
  }

  function placeGhost(ghost, e) {
    const p = toStage(e.clientX, e.clientY);
    ghost.el.style.left = p.x - ghost.w / 2 + 'px';
    ghost.el.style.top = p.y - ghost.h / 2 + 'px';
  }

  // The drop goes to whatever the program finds under the pointer, in whichever
  // of its windows the pointer is.
  function drop(e, source, reach) {
    const under = document.elementFromPoint(e.clientX, e.clientY);
    const client = under && under.closest('.client');
    const w = client && windows.get(+client.dataset.form);
    if (!w) return;
    const at = local(w, e.clientX, e.clientY);
    call('drop', w.id, at.x, at.y, source, reach);
  }

  // A tap on a digit that can be dragged types that digit, as a child at a
  // tablet expects: it goes to a selected cell as a typed digit would.
  function tapSource(w, source) {
    const c = controls.get(source);
    const text = c && c.look.text;
    if (text && /^[0-9]$/.test(text)) call('key', w.id, 48 + Number(text), 0, 0);
  }

  // Assistive technology activates an element itself, not a point of the window.
  stageEl.addEventListener('click', (e) => {
    const target = e.target.closest('.ctl[data-id]');
    if (target && e.detail === 0 && !target.classList.contains('own-input')) {
      call('activate', +target.dataset.id);
    }
  });

  // --- keys -----------------------------------------------------------------

  // The codes the windows expect are the DOM's key codes: 48-57 for the digits
  // of the main rows, 96-105 for the keypad, 37-40 for the arrows, 27 for Esc.
  // Shift, Ctrl and Alt held with a key, as the windows count them.
  function shiftMask(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
  }

  // The window's tab stops that show, in the order Tab goes round them.
  function tabStops(w) {
    return [...w.client.querySelectorAll('.ctl[data-tab-stop]')].filter((e) => e.offsetParent !== null);
  }

  // Tab moves the focus round the tab stops of the window, as on the desktop;
  // the window hears the key as well (the trainer chooses its next cell by it).
  function moveFocus(formId, back) {
    const w = windows.get(formId);
    if (!w) return;
    const stops = tabStops(w);
    if (!stops.length) return;
    const at = stops.findIndex((e) => e.contains(document.activeElement));
    const next = at < 0 ? (back ? stops.length - 1 : 0)
                        : (at + (back ? stops.length - 1 : 1)) % stops.length;
    focusTarget(stops[next]).focus();
  }

  // Tab and Alt with a letter belong to the windows, as on the desktop; Ctrl
  // and the system key stay the browser's (reload, print, zoom), and so do F1-F12.
  document.addEventListener('keydown', (e) => {
    if (modal > 0 || ended || !active) return;
    // The drag loop holds the keys: Esc ends the drag without a drop.
    if (dragging) {
      e.preventDefault();
      if (e.keyCode === 27) dragging.cancel();
      return;
    }
    if (e.ctrlKey || e.metaKey) return;
    if (e.keyCode >= 112 && e.keyCode <= 123) return;
    const focused = document.activeElement;
    const ownInput = focused && focused.closest && focused.closest('.own-input');
    // A check box keeps its own space bar.
    if (!(ownInput && e.keyCode === 32)) e.preventDefault();
    const form = active;
    call('key', form, e.keyCode, e.repeat ? 1 : 0, shiftMask(e));
    if (e.keyCode === 9 && !e.repeat) moveFocus(form, e.shiftKey);
    const bar = focused && focused.closest && focused.closest('.ctl.scroll');
    if (bar && SCROLL_KEYS[e.keyCode] && !shiftMask(e)) {
      const [steps, large] = SCROLL_KEYS[e.keyCode];
      call('scroll_step', +bar.dataset.id, steps, large);
    }
    const button = focused && focused.closest && focused.closest('.ctl.button');
    if (button && !e.repeat && (e.keyCode === 13 || e.keyCode === 32)) {
      call('activate', +button.dataset.id);
    }
  });

  // --- controls ---------------------------------------------------------------

  const makers = {
    label: () => el('div', 'ctl label'),
    button: () => {
      const e = el('div', 'ctl button');
      e.setAttribute('role', 'button');
      e.tabIndex = -1;
      return e;
    },
    picture: () => {
      const e = el('div', 'ctl picture');
      e.setAttribute('role', 'img');
      return e;
    },
    list: () => {
      const e = el('div', 'ctl list own-input');
      e.setAttribute('role', 'list');
      e.tabIndex = 0;
      return e;
    },
    check: () => {
      const e = el('label', 'ctl check own-input');
      const box = el('input', '', e);
      box.type = 'checkbox';
      el('span', '', e);
      return e;
    },
    // A scroll bar as the desktop draws one: an arrow at each end and a thumb
    // on a track between them.
    scroll: () => {
      const e = el('div', 'ctl scroll own-input');
      e.setAttribute('role', 'scrollbar');
      e.tabIndex = -1;
      el('div', 'arrow less', e);
      el('div', 'thumb', el('div', 'track', e));
      el('div', 'arrow more', e);
      return e;
    },
    shape: () => el('div', 'ctl shape'),
    line: () => el('div', 'ctl line'),
  };

  function applyControl(formId, id, parentId, underId, look) {
    const w = windows.get(formId);
    if (!w) return;
    let c = controls.get(id);
    if (!c) {
      c = {id, form: formId, kind: look.kind, el: null, look: {}, timer: 0};
      controls.set(id, c);
      if (look.kind !== 'timer') {
        c.el = makers[look.kind]();
        c.el.dataset.id = id;
        wireInput(c);
        const parent = parentId && controls.get(parentId) ? controls.get(parentId).el : w.client;
        const under = underId && controls.get(underId);
        if (under && under.el && under.el.parentNode === parent) {
          parent.insertBefore(c.el, under.el);
        } else {
          parent.appendChild(c.el);
        }
      }
    }
    const old = c.look;
    c.look = look;
    if (look.kind === 'timer') return applyTimer(c, look, old);
    const s = c.el.style;
    if (look.shown !== old.shown) c.el.hidden = !look.shown;
    if (look.x !== old.x) s.left = look.x + 'px';
    if (look.y !== old.y) s.top = look.y + 'px';
    if (look.w !== old.w) s.width = look.w + 'px';
    if (look.h !== old.h) s.height = look.h + 'px';
    if (look.enabled !== old.enabled) {
      c.el.classList.toggle('disabled', !look.enabled);
      c.el.setAttribute('aria-disabled', String(!look.enabled));
    }
    if (look.name !== old.name) c.el.setAttribute('aria-label', look.name);
    if (look.role !== old.role) {
      if (look.role) c.el.setAttribute('aria-description', look.role);
      else c.el.removeAttribute('aria-description');
    }
    if (look.font !== old.font && look.font) s.font = look.font;
    if (look.underline !== old.underline) s.textDecoration = look.underline ? 'underline' : '';
    if (look.fore !== old.fore && look.fore) s.color = look.fore;
    if (look.back !== old.back && look.back) s.background = look.back;
    if (look.framed !== old.framed) c.el.classList.toggle('framed', look.framed);
    if (look.tabStop !== old.tabStop) {
      // Only tab stops take the focus, as on the desktop; a check box that takes
      // none leaves the space bar to its window.
      if (look.tabStop) c.el.dataset.tabStop = '';
      else delete c.el.dataset.tabStop;
      if (['check', 'button', 'picture', 'scroll'].includes(look.kind)) {
        focusTarget(c.el).tabIndex = look.tabStop ? 0 : -1;
      }
    }
    paint[look.kind](c, look, old);
  }

  const paint = {
    label(c, look, old) {
      if (look.text !== old.text) c.el.textContent = look.text;
      if (look.align !== old.align) c.el.style.textAlign = look.align;
    },
    button(c, look, old) {
      if (look.text !== old.text || look.keyAt !== old.keyAt) {
        // The letter that Alt takes is underlined, as the desktop shows it.
        c.el.textContent = '';
        if (look.keyAt >= 0 && look.keyAt < look.text.length) {
          c.el.append(look.text.slice(0, look.keyAt));
          el('u', '', c.el).textContent = look.text[look.keyAt];
          c.el.append(look.text.slice(look.keyAt + 1));
          c.el.setAttribute('aria-keyshortcuts', 'Alt+' + look.text[look.keyAt].toUpperCase());
        } else {
          c.el.textContent = look.text;
          c.el.removeAttribute('aria-keyshortcuts');
        }
      }
      if (look.drag !== old.drag) c.el.classList.toggle('drag', look.drag);
    },
    picture(c, look, old) {
      if (look.icon === old.icon) return;
      let img = c.el.querySelector(':scope > img.icon');
      if (!look.icon) {
        if (img) img.remove();
        return;
      }
      if (!img) {
        img = document.createElement('img');
        img.className = 'icon';
        img.alt = '';
        c.el.insertBefore(img, c.el.firstChild);
      }
      img.src = 'icons/' + look.icon + '.png';
    },
    list(c, look, old) {
      const lines = look.lines;
      const before = old.lines || [];
      const items = c.el.children;
      for (let i = 0; i < lines.length; ++i) {
        if (i < items.length) {
          if (lines[i] !== before[i]) items[i].textContent = lines[i];
        } else {
          const item = el('div', 'item', c.el);
          item.setAttribute('role', 'listitem');
          item.textContent = lines[i];
        }
      }
      while (items.length > lines.length) c.el.lastChild.remove();
    },
    check(c, look, old) {
      const box = c.el.querySelector('input');
      if (look.ticked !== box.checked) box.checked = look.ticked;
      if (look.text !== old.text) c.el.querySelector('span').textContent = look.text;
      box.disabled = !look.enabled;
      if (look.name !== old.name) box.setAttribute('aria-label', look.name);
      c.el.removeAttribute('aria-label');
    },
    scroll(c, look, old) {
      if (look.horizontal !== old.horizontal) {
        c.el.classList.toggle('vertical', !look.horizontal);
        c.el.setAttribute('aria-orientation', look.horizontal ? 'horizontal' : 'vertical');
      }
      if (look.min !== old.min) c.el.setAttribute('aria-valuemin', look.min);
      if (look.max !== old.max) c.el.setAttribute('aria-valuemax', look.max);
      if (look.value !== old.value) c.el.setAttribute('aria-valuenow', look.value);
      placeThumb(c, look.value);
    },
    shape(c, look) {
      const s = c.el.style;
      s.background = look.filled ? look.fill : 'transparent';
      s.border = `${look.borderWidth}px solid ${look.border}`;
    },
    line(c, look) {
      // The element is the line itself, turned about its start.
      const dx = look.x2 - look.x1;
      const dy = look.y2 - look.y1;
      const s = c.el.style;
      s.left = look.x1 + 'px';
      s.top = look.y1 - look.width / 2 + 'px';
      s.width = Math.max(Math.hypot(dx, dy), 1) + 'px';
      s.height = look.width + 'px';
      s.background = look.colour;
      s.transformOrigin = `0 ${look.width / 2}px`;
      s.transform = `rotate(${Math.atan2(dy, dx)}rad)`;
    },
  };

  function wireInput(c) {
    // A check box or scroll bar that is no tab stop never takes the focus, as on
    // the desktop: the space bar and the arrows stay the window's.
    c.el.addEventListener('mousedown', (e) => {
      if (!c.look.tabStop) e.preventDefault();
    });
    if (c.kind === 'check') {
      const box = c.el.querySelector('input');
      box.addEventListener('change', () => call('check', c.id, box.checked ? 1 : 0));
    } else if (c.kind === 'scroll') {
      c.el.addEventListener('pointerdown', (e) => pressScrollBar(c, e));
    }
  }

  // The thumb's share of the track and where it stands, as the desktop's bar
  // draws it: as long as a large step is of the whole range.
  function thumbOf(c) {
    const {min, max, large} = c.look;
    const span = Math.max(1, Math.abs(max - min) + Math.max(1, large));
    const share = Math.max(1, large) / span;
    return {share, at: (value) => (max === min ? 0 : (value - min) / (max - min)) * (1 - share)};
  }

  function placeThumb(c, value) {
    const thumb = c.el.querySelector('.thumb');
    const {share, at} = thumbOf(c);
    const [start, size] = c.look.horizontal ? ['left', 'width'] : ['top', 'height'];
    thumb.style[start] = at(value) * 100 + '%';
    thumb.style[size] = share * 100 + '%';
    thumb.style[c.look.horizontal ? 'top' : 'left'] = '';
  }

  // An end arrow steps by a small step, the track beside the thumb by a large
  // one; the thumb is dragged along the track and the value follows it.
  function pressScrollBar(c, e) {
    if (!e.isPrimary || e.button > 0 || modal > 0 || !c.look.enabled) return;
    e.preventDefault();
    e.stopPropagation();
    const part = e.target.closest('.arrow, .thumb, .track');
    if (!part) return;
    if (part.classList.contains('arrow')) {
      call('scroll_step', c.id, part.classList.contains('less') ? -1 : 1, 0);
      return;
    }
    const track = c.el.querySelector('.track').getBoundingClientRect();
    const along = (p) => (c.look.horizontal ? (p.clientX - track.left) / track.width
                                             : (p.clientY - track.top) / track.height);
    const {share, at} = thumbOf(c);
    if (part.classList.contains('track')) {
      call('scroll_step', c.id, along(e) < at(c.look.value) ? -1 : 1, 1);
      return;
    }
    const grip = along(e) - at(c.look.value);
    const {min, max} = c.look;
    let value = c.look.value;
    part.setPointerCapture(e.pointerId);
    const move = (m) => {
      const to = Math.round(min + Math.min(1, Math.max(0, (along(m) - grip) / (1 - share || 1))) * (max - min));
      if (to === value) return;
      value = to;
      placeThumb(c, value);
      call('scroll', c.id, value, 1);
    };
    const end = () => {
      part.removeEventListener('pointermove', move);
      part.removeEventListener('pointerup', end);
      part.removeEventListener('pointercancel', end);
      // The program took the dragged value as shown.
      c.look = Object.assign({}, c.look, {value});
      call('scroll_released', c.id);
    };
    part.addEventListener('pointermove', move);
    part.addEventListener('pointerup', end);
    part.addEventListener('pointercancel', end);
  }

  // The keys a focused scroll bar takes after its window has seen them.
  const SCROLL_KEYS = {37: [-1, 0], 40: [-1, 0], 39: [1, 0], 38: [1, 0], 33: [1, 1], 34: [-1, 1]};

  function applyTimer(c, look, old) {
    if (look.ticking === old.ticking && look.interval === old.interval) return;
    stopTimer(c);
    if (look.ticking && look.interval > 0) {
      c.timer = setInterval(() => call('tick', c.id), look.interval);
    }
  }

  function stopTimer(c) {
    if (c.timer) clearInterval(c.timer);
    c.timer = 0;
  }

  // What takes the focus for a control's element: the input inside it, if any.
  function focusTarget(e) {
    return e.matches('input') ? e : e.querySelector('input') || e;
  }

  function focus(id) {
    const c = controls.get(id);
    if (!c || !c.el) return;
    const target = focusTarget(c.el);
    if (!target.hasAttribute('tabindex') && !target.matches('input')) target.tabIndex = -1;
    target.focus({preventScroll: true});
  }

  // --- drawing ------------------------------------------------------------------

  // The canvas is painted anew from the drawing's record when its size changes,
  // and otherwise only with what was drawn since the last frame.
  function sizeCanvas(w) {
    if (!w.canvas) return;
    const k = scale * (window.devicePixelRatio || 1);
    w.canvas.width = Math.ceil(w.width * k);
    w.canvas.height = Math.ceil(w.height * k);
    w.canvas.style.width = w.width + 'px';
    w.canvas.style.height = w.height + 'px';
    w.pending = w.items.slice();
    schedulePaint(w);
  }

  function drawingOf(w) {
    if (!w.canvas) {
      w.canvas = document.createElement('canvas');
      w.canvas.className = 'drawing';
      w.client.insertBefore(w.canvas, w.client.firstChild);
      sizeCanvas(w);
    }
    return w.canvas;
  }

  function canvasClear(id) {
    const w = windows.get(id);
    if (!w || !w.canvas) return;
    w.items = [];
    w.pending = [{clear: true}];
    schedulePaint(w);
  }

  // Text in the window's back colour wipes every pixel its glyphs cover, of
  // whatever text lies beneath, as on the desktop. The record keeps what still
  // shows: a wipe takes the same text at the same place out of it, and stays in
  // it only while it still covers other text.
  function canvasPrint(id, item) {
    const w = windows.get(id);
    if (!w) return;
    drawingOf(w);
    const samePlace = (i) => i.x === item.x && i.y === item.y && i.text === item.text &&
        i.font === item.font;
    // The same text printed again where it stands changes nothing in the record.
    w.items = w.items.filter((i) => !samePlace(i) ||
        !item.wipe && (i.wipe || i.colour !== item.colour));
    if (item.wipe) {
      const box = textBox(w, item);
      if (w.items.some((i) => !i.wipe && overlaps(textBox(w, i), box))) w.items.push(item);
    } else {
      w.items.push(item);
    }
    w.pending.push(item);
    schedulePaint(w);
  }

  function textBox(w, item) {
    if (!item.box) {
      const ctx = w.canvas.getContext('2d');
      ctx.font = item.font;
      const m = ctx.measureText(item.text);
      item.box = {x: item.x - 2, y: item.y - 2, w: m.width + 4,
        h: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent + 4};
    }
    return item.box;
  }

  const overlaps = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

  function schedulePaint(w) {
    if (w.painting) return;
    w.painting = true;
    requestAnimationFrame(() => {
      w.painting = false;
      const k = scale * (window.devicePixelRatio || 1);
      const ctx = w.canvas.getContext('2d');
      ctx.setTransform(k, 0, 0, k, 0, 0);
      ctx.textBaseline = 'top';
      for (const i of w.pending) {
        if (i.clear) {
          ctx.clearRect(0, 0, w.width, w.height);
          continue;
        }
        ctx.font = i.font;
        if (i.wipe) {
          // Taken away where the glyphs lie, their soft edges too: the
          // window's back colour shows through, and no ghost of a pixel stays.
          // Twice, so that what the first pass leaves of a soft edge goes too.
          ctx.globalCompositeOperation = 'destination-out';
          ctx.lineWidth = 3 / k;
          ctx.lineJoin = 'round';
          for (let pass = 0; pass < 2; ++pass) {
            ctx.strokeText(i.text, i.x, i.y);
            ctx.fillText(i.text, i.x, i.y);
          }
          ctx.globalCompositeOperation = 'source-over';
        } else {
          ctx.fillStyle = i.colour;
          ctx.fillText(i.text, i.x, i.y);
        }
      }
      w.pending = [];
    });
  }

  // --- the end ------------------------------------------------------------------

  function quit() {
    ended = true;
    for (const c of controls.values()) stopTimer(c);
    for (const w of windows.values()) w.panel.remove();
    windows.clear();
    controls.clear();
    document.getElementById('ended').hidden = false;
  }

  // The page's own drag and drop (a picture dragged off, text or a file dropped
  // in) never navigates away from the program.
  document.addEventListener('dragstart', (e) => e.preventDefault());
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => e.preventDefault());

  document.getElementById('restart').addEventListener('click', () => location.reload());
  rescale();

  return {
    stage: {
      titleHeight: TITLE,
      border: BORDER,
      createWindow, applyForm, showWindow, hideWindow, destroyWindow, applyControl, focus,
      canvasClear, canvasPrint, quit,
      // A point of the stage, in the viewport's CSS pixels.
      toScreen: (x, y) => ({x: viewport.x + x * scale, y: viewport.y + y * scale}),
      screenWidth: () => Math.floor(viewport.w / scale),
      screenHeight: () => Math.floor(viewport.h / scale),
      // For the page's checks: the scale, the active window, whether a box is open.
      get scale() { return scale; },
      get active() { return active; },
      get ended() { return ended; },
    },
    // The points and errors, shown and hidden (for the page's checks).
    counters() {
      const [points, hiddenPoints, errors, hiddenErrors] =
          UTF8ToString(Module._minus_counters()).split('|');
      return {points, hiddenPoints, errors, hiddenErrors};
    },
    // The catching game's field: the cross, the digits still to catch and their
    // cells, in catching order (for the page's checks).
    catchField() {
      const [cross, digits, cells] = UTF8ToString(Module._minus_catch_field()).split('|');
      const pair = (t) => t.split(',').map(Number);
      return {cross: pair(cross), digits, cells: cells ? cells.split(';').map(pair) : []};
    },
    get modal() { return modal; },
    enterModal() { ++modal; },
    leaveModal() {
      --modal;
      // Once the handler that waited for the box has run on.
      if (resizePending) setTimeout(tellResized);
    },
  };
})();
