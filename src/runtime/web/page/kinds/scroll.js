// A scroll bar as the desktop draws one: an arrow at each end and a thumb on a
// track between them. An end arrow steps by a small step, the track beside the
// thumb by a large one, and the thumb is dragged along the track; while it has
// the focus, the arrow keys step it after its window has seen them. How far a
// step goes within the bar's range the program decides.
'use strict';

Minus.kinds.scroll = (() => {
  // The keys a focused scroll bar takes: [steps, large].
  const KEYS = {
    37: [-1, false],
    40: [-1, false],
    39: [1, false],
    38: [1, false],
    33: [1, true],
    34: [-1, true],
  };

  // The thumb's share of the track and where it stands: as long as a large step
  // is of the whole range.
  function thumbOf(look) {
    const {min, max, large} = look;
    const span = Math.max(1, Math.abs(max - min) + Math.max(1, large));
    const share = Math.max(1, large) / span;
    return {share, at: (value) => (max === min ? 0 : (value - min) / (max - min)) * (1 - share)};
  }

  function placeThumb(c, value) {
    const thumb = c.el.querySelector('.thumb');
    const {share, at} = thumbOf(c.look);
    const [start, size] = c.look.horizontal ? ['left', 'width'] : ['top', 'height'];
    thumb.style.left = thumb.style.top = thumb.style.width = thumb.style.height = '';
    thumb.style[start] = `${at(value) * 100}%`;
    thumb.style[size] = `${share * 100}%`;
  }

  function press(c, e) {
    const program = Minus.program;
    if (!e.isPrimary || e.button > 0 || program.modal > 0 || !c.look.enabled) return;
    e.stopPropagation();
    if (!c.look.tabStop) e.preventDefault();
    const part = e.target.closest('.arrow, .thumb, .track');
    if (!part) return;
    if (part.classList.contains('arrow')) {
      program.scrollStepped(c.id, part.classList.contains('less') ? -1 : 1, false);
      return;
    }
    const track = c.el.querySelector('.track').getBoundingClientRect();
    const along = (p) =>
      c.look.horizontal ? (p.clientX - track.left) / track.width : (p.clientY - track.top) / track.height;
    const {share, at} = thumbOf(c.look);
    if (part.classList.contains('track')) {
      program.scrollStepped(c.id, along(e) < at(c.look.value) ? -1 : 1, true);
      return;
    }
    const grip = along(e) - at(c.look.value);
    const {min, max} = c.look;
    let value = c.look.value;
    part.setPointerCapture(e.pointerId);
    const move = (m) => {
      const to = Math.round(
        min + Math.min(1, Math.max(0, (along(m) - grip) / (1 - share || 1))) * (max - min),
      );
      if (to === value) return;
      value = to;
      placeThumb(c, value);
      program.scrolled(c.id, value);
    };
    const end = () => {
      part.removeEventListener('pointermove', move);
      part.removeEventListener('pointerup', end);
      part.removeEventListener('pointercancel', end);
      // The program took the dragged value as shown.
      c.look = Object.assign({}, c.look, {value});
      program.scrollReleased(c.id);
    };
    part.addEventListener('pointermove', move);
    part.addEventListener('pointerup', end);
    part.addEventListener('pointercancel', end);
  }

  return {
    focusable: true,
    make() {
      const e = Minus.el('div', 'ctl scroll own-input');
      e.setAttribute('role', 'scrollbar');
      e.tabIndex = -1;
      Minus.el('div', 'arrow less', e);
      Minus.el('div', 'thumb', Minus.el('div', 'track', e));
      Minus.el('div', 'arrow more', e);
      return e;
    },
    wire(c) {
      c.el.addEventListener('pointerdown', (e) => press(c, e));
      // One that is no tab stop never takes the focus, as on the desktop.
      c.el.addEventListener('mousedown', (e) => {
        if (!c.look.tabStop) e.preventDefault();
      });
    },
    paint(c, look, old) {
      if (look.horizontal !== old.horizontal) {
        c.el.classList.toggle('vertical', !look.horizontal);
        c.el.setAttribute('aria-orientation', look.horizontal ? 'horizontal' : 'vertical');
      }
      if (look.min !== old.min) c.el.setAttribute('aria-valuemin', look.min);
      if (look.max !== old.max) c.el.setAttribute('aria-valuemax', look.max);
      if (look.value !== old.value) c.el.setAttribute('aria-valuenow', look.value);
      placeThumb(c, look.value);
    },
    key(c, e, shift) {
      const step = KEYS[e.keyCode];
      if (step && !shift) Minus.program.scrollStepped(c.id, step[0], step[1]);
    },
  };
})();
