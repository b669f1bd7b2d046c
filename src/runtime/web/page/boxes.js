// Modal boxes as HTML dialogs, with German buttons. The program's handler waits
// for the answer; while a box is open the page sends the program nothing else.
'use strict';

Minus.boxes = (() => {
  let serial = 0;
  // The box made and measured, waiting to be shown where the program puts it.
  let prepared = null;

  // Makes a dialog, unseen, and answers its size in the stage's pixels as
  // width * 65536 + height.
  function prepare(kind, box) {
    const id = ++serial;
    const d = document.createElement('dialog');
    d.className = 'box';
    d.setAttribute('aria-modal', 'true');
    const title = document.createElement('h2');
    title.id = `box-title-${id}`;
    d.setAttribute('aria-labelledby', title.id);
    d.appendChild(title);
    const box$ = {d, answer: null, focusFirst: null, defaultButton: null};
    const answer = (value) => box$.answer(value);
    (kind === 'input' ? buildInput : buildMessage)(box$, box, title, answer, id);
    keepFocusInside(box$);
    d.style.visibility = 'hidden';
    document.body.appendChild(d);
    d.show();
    const r = d.getBoundingClientRect();
    d.close();
    d.style.visibility = '';
    prepared = box$;
    const scale = Minus.stage.scale;
    return Math.ceil(r.width / scale) * 65536 + Math.ceil(r.height / scale);
  }

  // Shows the prepared dialog at that place of the stage and resolves with what
  // closing it answered.
  function show(left, top) {
    const box$ = prepared;
    prepared = null;
    const d = box$.d;
    return new Promise((resolve) => {
      let answered = false;
      box$.answer = (value) => {
        if (answered) return;
        answered = true;
        d.close();
        d.remove();
        Minus.program.leaveModal();
        resolve(value);
      };
      const at = Minus.stage.toScreen(left, top);
      Object.assign(d.style, {inset: 'auto', margin: '0', left: `${at.x}px`, top: `${at.y}px`});
      Minus.program.enterModal();
      d.showModal();
      if (box$.focusFirst) box$.focusFirst.focus();
      // A preset text is selected, so that typing replaces it.
      if (box$.focusFirst?.select) box$.focusFirst.select();
    });
  }

  // The focus stays on the box's buttons and its text field, as on the desktop:
  // a press on the box's body or beside it takes no focus, Tab and Shift+Tab go
  // round them, and Enter answers with the focused button (or the default one).
  function keepFocusInside(box$) {
    const d = box$.d;
    const controls = () => [...d.querySelectorAll('button, input')];
    const holdFocus = (e) => {
      if (!e.target.closest('button, input')) e.preventDefault();
    };
    d.addEventListener('pointerdown', holdFocus);
    d.addEventListener('mousedown', holdFocus);
    d.addEventListener('keydown', (e) => {
      const list = controls();
      const at = list.indexOf(document.activeElement);
      if (e.key === 'Tab') {
        e.preventDefault();
        const next = at < 0 ? 0 : (at + (e.shiftKey ? list.length - 1 : 1)) % list.length;
        list[next].focus();
      } else if (e.key === 'Enter' && at < 0 && box$.defaultButton) {
        e.preventDefault();
        box$.defaultButton.click();
      }
    });
  }

  function buttonRow(d) {
    const row = document.createElement('div');
    row.className = 'buttons';
    d.appendChild(row);
    return row;
  }

  function button(row, text, onClick) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = text;
    b.addEventListener('click', onClick);
    row.appendChild(b);
    return b;
  }

  // Answers the index of the button chosen, or -1 for a box closed without one.
  // Which buttons, and which one Enter and Esc take, the program says.
  function buildMessage(box$, box, title, answer, id) {
    const d = box$.d;
    d.setAttribute('role', 'alertdialog');
    title.textContent = box.title;
    const body = document.createElement('div');
    body.className = 'body';
    if (box.icon) {
      const icon = document.createElement('span');
      icon.className = `box-icon ${box.icon}`;
      icon.setAttribute('aria-hidden', 'true');
      // The cross is drawn (see the style sheet): no font has to be searched for it.
      icon.textContent = {critical: '', question: '?', exclamation: '!', information: 'i'}[box.icon];
      body.appendChild(icon);
    }
    const prompt = document.createElement('p');
    prompt.id = `box-prompt-${id}`;
    prompt.textContent = box.prompt.replace(/\n+$/, '');
    body.appendChild(prompt);
    d.appendChild(body);
    d.setAttribute('aria-describedby', prompt.id);
    const row = buttonRow(d);
    d.addEventListener('cancel', (e) => {
      e.preventDefault();
      answer(box.escapeIndex);
    });
    const buttons = box.buttons.map((text, i) => button(row, text, () => answer(i)));
    box$.focusFirst = box$.defaultButton = buttons[box.defaultIndex];
  }

  // Answers the text entered, or null on Cancel; the preset text is selected, so
  // typing replaces it.
  function buildInput(box$, box, title, answer, id) {
    const d = box$.d;
    d.setAttribute('role', 'dialog');
    title.textContent = box.title;
    const form = document.createElement('form');
    form.method = 'dialog';
    const label = document.createElement('label');
    label.htmlFor = `box-input-${id}`;
    label.textContent = box.prompt.replace(/\n+$/, '');
    const input = document.createElement('input');
    input.id = label.htmlFor;
    input.type = 'text';
    input.value = box.preset;
    input.autocomplete = 'off';
    input.spellcheck = false;
    form.append(label, input);
    d.appendChild(form);
    const row = buttonRow(form);
    const ok = button(row, box.ok, () => {});
    ok.type = 'submit';
    button(row, box.cancel, () => answer(null));
    form.addEventListener('submit', (e) => {
      e.preventDefault();
      answer(input.value);
    });
    d.addEventListener('cancel', (e) => {
      e.preventDefault();
      answer(null);
    });
    box$.focusFirst = input;
    box$.defaultButton = ok;
  }

  return {prepare, show};
})();
