// Modal boxes as HTML dialogs, with German buttons. The program's handler waits
// for the answer; while a box is open the page sends the program nothing else.
'use strict';

Minus.dialogs = (() => {
  let serial = 0;

  // Opens a dialog and resolves with what closing it answered.
  function open(build, role) {
    return new Promise((resolve) => {
      const id = ++serial;
      const d = document.createElement('dialog');
      d.className = 'box';
      d.setAttribute('role', role);
      d.setAttribute('aria-modal', 'true');
      const title = document.createElement('h2');
      title.id = 'box-title-' + id;
      d.setAttribute('aria-labelledby', title.id);
      d.appendChild(title);
      let answered = false;
      const answer = (value) => {
        if (answered) return;
        answered = true;
        d.close();
        d.remove();
        Minus.leaveModal();
        resolve(value);
      };
      const focusFirst = build(d, title, answer, id);
      Minus.enterModal();
      document.body.appendChild(d);
      d.showModal();
      if (focusFirst) focusFirst.focus();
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

  // The index of the button chosen, or -1 for a box closed without one. Which
  // buttons, and which one Enter and Esc take, the program says.
  function messageBox(box) {
    return open((d, title, answer, id) => {
      title.textContent = box.title;
      const body = document.createElement('div');
      body.className = 'body';
      if (box.icon) {
        const icon = document.createElement('span');
        icon.className = 'box-icon ' + box.icon;
        icon.setAttribute('aria-hidden', 'true');
        // The cross is drawn (see the style sheet): no font has to be searched for it.
        icon.textContent = {critical: '', question: '?', exclamation: '!', information: 'i'}[box.icon];
        body.appendChild(icon);
      }
      const prompt = document.createElement('p');
      prompt.id = 'box-prompt-' + id;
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
      return buttons[box.defaultIndex];
    }, 'alertdialog');
  }

  // The text entered, or null on Cancel; the preset text is selected, so typing
  // replaces it.
  function inputBox(box) {
    return open((d, title, answer, id) => {
      title.textContent = box.title;
      const form = document.createElement('form');
      form.method = 'dialog';
      const label = document.createElement('label');
      label.htmlFor = 'box-input-' + id;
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
      queueMicrotask(() => input.select());
      return input;
    }, 'dialog');
  }

  return {messageBox, inputBox};
})();

// The sheet's print-only page: the lines as the desktop prints them, fixed-width
// at the printer's size, then the browser's print dialog.
Minus.print = {
  page(p) {
    const page = document.getElementById('print-page');
    page.replaceChildren();
    const pre = document.createElement('pre');
    pre.style.fontFamily = p.families.map((f, i) => i + 1 < p.families.length ? `"${f}"` : f).join(',');
    pre.style.fontSize = p.points + 'pt';
    pre.style.marginLeft = p.x + 'pt';
    pre.style.marginTop = p.y + 'pt';
    pre.textContent = p.lines.join('\n');
    page.appendChild(pre);
    // The browser names the print job, and the PDF file it offers, by the title.
    const title = document.title;
    if (p.title) document.title = p.title;
    window.print();
    document.title = title;
  },
};

// The clipboard: whether the text got there, as the browser answers.
Minus.clipboard = {
  async write(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch (e) {
      return false;
    }
  },
};
