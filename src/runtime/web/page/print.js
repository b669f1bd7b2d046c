// The sheet's print-only page: the lines as the desktop prints them, fixed-width
// at the printer's size, then the browser's print dialog.
'use strict';

Minus.print = {
  page(p) {
    const page = document.getElementById('print-page');
    page.replaceChildren();
    const pre = document.createElement('pre');
    pre.style.fontFamily = p.families.map((f, i) => (i + 1 < p.families.length ? `"${f}"` : f)).join(',');
    pre.style.fontSize = `${p.points}pt`;
    pre.style.marginLeft = `${p.x}pt`;
    pre.style.marginTop = `${p.y}pt`;
    pre.textContent = p.lines.join('\n');
    page.appendChild(pre);
    // The browser names the print job, and the PDF file it offers, by the title.
    const title = document.title;
    if (p.title) document.title = p.title;
    window.print();
    document.title = title;
  },
};
