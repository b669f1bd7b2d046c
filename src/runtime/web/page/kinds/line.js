// A line: the element is the line itself, turned about its start.
'use strict';

Minus.kinds.line = {
  make: () => Minus.el('div', 'ctl line'),
  paint(c, look) {
    const dx = look.x2 - look.x1;
    const dy = look.y2 - look.y1;
    const s = c.el.style;
    s.left = `${look.x1}px`;
    s.top = `${look.y1 - look.width / 2}px`;
    s.width = `${Math.max(Math.hypot(dx, dy), 1)}px`;
    s.height = `${look.width}px`;
    s.background = look.colour;
    s.transformOrigin = `0 ${look.width / 2}px`;
    s.transform = `rotate(${Math.atan2(dy, dx)}rad)`;
  },
};
