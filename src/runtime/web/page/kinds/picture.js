// A picture box: its picture, drawn at the top left; what it holds stands in it.
'use strict';

Minus.kinds.picture = {
  style: ['back', 'framed'],
  focusable: true,
  make() {
    const e = Minus.el('div', 'ctl picture');
    e.setAttribute('role', 'img');
    return e;
  },
  paint(c, look, old) {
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
    img.src = `icons/${look.icon}.png`;
  },
};
