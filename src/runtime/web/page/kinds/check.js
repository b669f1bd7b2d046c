// A check box: the page's own, ticked by a click; the tick goes to the program.
// One that is no tab stop never takes the focus, as on the desktop, so the space
// bar stays its window's (the info window ticks it by it).
'use strict';

Minus.kinds.check = {
  style: ['fore', 'back', 'font', 'decoration'],
  focusable: true,
  make() {
    const e = Minus.el('label', 'ctl check own-input');
    const box = Minus.el('input', '', e);
    box.type = 'checkbox';
    Minus.el('span', '', e);
    return e;
  },
  wire(c) {
    const box = c.el.querySelector('input');
    c.el.addEventListener('mousedown', (e) => {
      if (!c.look.tabStop) e.preventDefault();
    });
    box.addEventListener('change', () => Minus.program.checked(c.id, box.checked));
  },
  paint(c, look, old) {
    const box = c.el.querySelector('input');
    if (look.ticked !== box.checked) box.checked = look.ticked;
    if (look.text !== old.text) c.el.querySelector('span').textContent = look.text;
    box.disabled = !look.enabled;
    if (look.name !== old.name) box.setAttribute('aria-label', look.name);
    c.el.removeAttribute('aria-label');
  },
  // A focused check box ticks itself by the space bar.
  keepsOwnKey: (_c, e) => e.keyCode === 32,
};
