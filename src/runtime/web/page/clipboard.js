// The clipboard: whether the text got there, as the browser answers.
'use strict';

Minus.clipboard = {
  // The program waits for the answer as for a box's.
  async write(text) {
    Minus.program.enterModal();
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch (_e) {
      return false;
    } finally {
      Minus.program.leaveModal();
    }
  },
};
