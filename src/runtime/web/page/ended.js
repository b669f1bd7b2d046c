// The program's end: every window goes, and the page offers to start it again.
'use strict';

Minus.quit = () => {
  Minus.program.end();
  Minus.controls.forgetAll();
  Minus.windows.removeAll();
  document.getElementById('ended').hidden = false;
};

document.getElementById('restart').addEventListener('click', () => location.reload());
