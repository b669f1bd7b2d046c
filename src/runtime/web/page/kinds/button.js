// A command button: its caption with the letter Alt takes underlined, the move
// cursor's class when it is dragged, and Enter or Space while it has the focus.
'use strict';

Minus.kinds.button = {
  style: ['font', 'decoration'],
  focusable: true,
  make() {
    const e = Minus.el('div', 'ctl button');
    e.setAttribute('role', 'button');
    e.tabIndex = -1;
    return e;
  },
  paint(c, look, old) {
    if (look.text !== old.text || look.keyAt !== old.keyAt) {
      // The letter that Alt takes is underlined, as the desktop shows it.
      c.el.textContent = '';
      if (look.keyAt >= 0 && look.keyAt < look.text.length) {
        c.el.append(look.text.slice(0, look.keyAt));
        Minus.el('u', '', c.el).textContent = look.text[look.keyAt];
        c.el.append(look.text.slice(look.keyAt + 1));
        c.el.setAttribute('aria-keyshortcuts', `Alt+${look.text[look.keyAt].toUpperCase()}`);
      } else {
        c.el.textContent = look.text;
        c.el.removeAttribute('aria-keyshortcuts');
      }
    }
    if (look.drag !== old.drag) c.el.classList.toggle('drag', look.drag);
  },
  key(c, e) {
    if (!e.repeat && (e.keyCode === 13 || e.keyCode === 32)) Minus.program.activate(c.id);
  },
};
