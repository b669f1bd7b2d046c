// A timer: no element; it ticks into the program while it runs.
'use strict';

Minus.kinds.timer = {
  paint(c, look, old) {
    if (look.ticking === old.ticking && look.interval === old.interval) return;
    Minus.kinds.timer.forget(c);
    if (look.ticking && look.interval > 0) {
      c.timer = setInterval(() => Minus.program.ticked(c.id), look.interval);
    }
  },
  forget(c) {
    if (c.timer) clearInterval(c.timer);
    c.timer = 0;
  },
};
