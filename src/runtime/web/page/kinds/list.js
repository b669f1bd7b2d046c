// A list box: its lines, one element each, scrolled by the page itself.
'use strict';

Minus.kinds.list = {
  style: ['fore', 'back', 'font', 'decoration'],
  make() {
    const e = Minus.el('div', 'ctl list own-input');
    e.setAttribute('role', 'list');
    e.tabIndex = 0;
    return e;
  },
  paint(c, look, old) {
    const lines = look.lines;
    const before = old.lines || [];
    const items = c.el.children;
    for (let i = 0; i < lines.length; ++i) {
      if (i < items.length) {
        if (lines[i] !== before[i]) items[i].textContent = lines[i];
      } else {
        const item = Minus.el('div', 'item', c.el);
        item.setAttribute('role', 'listitem');
        item.textContent = lines[i];
      }
    }
    while (items.length > lines.length) c.el.lastChild.remove();
  },
  // A focused list pages down by the space bar itself.
  keepsOwnKey: (_c, e) => e.keyCode === 32,
};
