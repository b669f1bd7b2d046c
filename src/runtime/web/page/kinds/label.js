// A label: its text, wrapped at its width as on the desktop, and its alignment.
'use strict';

Minus.kinds.label = {
  style: ['fore', 'back', 'font', 'decoration', 'framed'],
  make: () => Minus.el('div', 'ctl label'),
  paint(c, look, old) {
    if (look.text !== old.text) c.el.textContent = look.text;
    if (look.align !== old.align) c.el.style.textAlign = look.align;
  },
};
