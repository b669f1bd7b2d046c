// One element per control, placed at the desktop's pixels in its window or in
// the picture box that holds it. What every kind with an element shares (place,
// size, sight, names, the focus) is applied here, and the colours, font and
// frame that a kind names in its `style`; each kind's own module (kinds/*.js)
// makes its element, paints what is its own and wires its input.
'use strict';

Minus.kinds = {};

Minus.controls = (() => {
  const controls = new Map(); // control id -> control

  // The colours, font and frame, each for the kinds that name it in their style.
  const STYLE = {
    fore: (c, value, before) => {
      if (value !== before) c.el.style.color = value || '';
    },
    back: (c, value, before) => {
      if (value !== before) c.el.style.background = value || '';
    },
    font: (c, value, before) => {
      if (value !== before) c.el.style.font = value || '';
    },
    decoration: (c, value, before) => {
      if (value !== before) c.el.style.textDecoration = value || '';
    },
    framed: (c, value, before) => {
      if (value !== before) c.el.classList.toggle('framed', value);
    },
  };

  function apply(formId, id, parentId, underId, look) {
    const w = Minus.windows.get(formId);
    if (!w) return;
    const kind = Minus.kinds[look.kind];
    let c = controls.get(id);
    if (!c) {
      c = {id, form: formId, kind: look.kind, el: null, look: {}};
      controls.set(id, c);
      if (kind.make) {
        c.el = kind.make();
        c.el.dataset.id = id;
        if (kind.wire) kind.wire(c);
        const parent = parentId && controls.get(parentId) ? controls.get(parentId).el : w.client;
        const under = underId && controls.get(underId);
        if (under?.el && under.el.parentNode === parent) {
          parent.insertBefore(c.el, under.el);
        } else {
          parent.appendChild(c.el);
        }
      }
    }
    const old = c.look;
    c.look = look;
    if (c.el) applyCommon(c, kind, look, old);
    kind.paint(c, look, old);
  }

  function applyCommon(c, kind, look, old) {
    const s = c.el.style;
    if (look.shown !== old.shown) c.el.hidden = !look.shown;
    if (look.x !== old.x) s.left = `${look.x}px`;
    if (look.y !== old.y) s.top = `${look.y}px`;
    if (look.w !== old.w) s.width = `${look.w}px`;
    if (look.h !== old.h) s.height = `${look.h}px`;
    if (look.enabled !== old.enabled) {
      c.el.classList.toggle('disabled', !look.enabled);
      c.el.setAttribute('aria-disabled', String(!look.enabled));
    }
    if (look.name !== old.name) c.el.setAttribute('aria-label', look.name);
    if (look.role !== old.role) {
      if (look.role) c.el.setAttribute('aria-description', look.role);
      else c.el.removeAttribute('aria-description');
    }
    for (const field of kind.style || []) STYLE[field](c, look[field], old[field]);
    if (look.tabStop !== old.tabStop) {
      // Only tab stops take the focus, as on the desktop.
      if (look.tabStop) c.el.dataset.tabStop = '';
      else delete c.el.dataset.tabStop;
      if (kind.focusable) Minus.keys.focusTarget(c.el).tabIndex = look.tabStop ? 0 : -1;
    }
  }

  // The program puts the focus on a control.
  function focus(id) {
    const c = controls.get(id);
    if (!c?.el) return;
    const target = Minus.keys.focusTarget(c.el);
    if (!target.hasAttribute('tabindex') && !target.matches('input')) target.tabIndex = -1;
    target.focus({preventScroll: true});
  }

  function forget(c) {
    const kind = Minus.kinds[c.kind];
    if (kind.forget) kind.forget(c);
    controls.delete(c.id);
  }

  return {
    // One sync's looks, in the order the program made them: [form, control,
    // parent, under, look] each.
    applyAll(looks) {
      for (const [formId, id, parentId, underId, look] of looks) apply(formId, id, parentId, underId, look);
    },
    focus,
    get: (id) => controls.get(id),
    forgetWindow(formId) {
      for (const c of [...controls.values()]) if (c.form === formId) forget(c);
    },
    forgetAll() {
      for (const c of [...controls.values()]) forget(c);
    },
    // Whether the focused control keeps the key's own effect in the page (a
    // check box's space bar); the window hears it either way.
    keepsOwnKey(id, e) {
      const c = controls.get(id);
      const kind = c && Minus.kinds[c.kind];
      return Boolean(kind?.keepsOwnKey?.(c, e));
    },
    // The focused control takes the key after its window did.
    keyAfterWindow(id, e, shift) {
      const c = controls.get(id);
      const kind = c && Minus.kinds[c.kind];
      if (kind?.key) kind.key(c, e, shift);
    },
  };
})();
