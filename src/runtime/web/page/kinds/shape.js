// A shape: a rectangle, filled or not, with its border.
'use strict';

Minus.kinds.shape = {
  make: () => Minus.el('div', 'ctl shape'),
  paint(c, look) {
    const s = c.el.style;
    s.background = look.filled ? look.fill : 'transparent';
    s.border = `${look.borderWidth}px solid ${look.border}`;
  },
};
