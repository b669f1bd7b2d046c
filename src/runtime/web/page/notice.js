// A notice over the top of the stage: a line for whoever reads it and an "OK"
// that closes it. Nothing waits for it; the program goes on beneath.
'use strict';

Minus.notice = (() => {
  const box = document.getElementById('notice');
  box.querySelector('button').addEventListener('click', () => {
    box.hidden = true;
  });
  return {
    show(text) {
      box.querySelector('p').textContent = text;
      box.hidden = false;
    },
  };
})();
