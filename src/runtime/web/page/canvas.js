// A window's drawing: a canvas under its controls, made at the first drawing.
// Text printed on it is kept as a record, so that the canvas can be painted anew
// at any scale.
'use strict';

Minus.canvas = (() => {
  // The canvas is painted anew from the drawing's record when its size changes,
  // and otherwise only with what was drawn since the last frame.
  function resize(w) {
    if (!w.canvas) return;
    const k = Minus.stage.scale * (window.devicePixelRatio || 1);
    w.canvas.width = Math.ceil(w.width * k);
    w.canvas.height = Math.ceil(w.height * k);
    w.canvas.style.width = `${w.width}px`;
    w.canvas.style.height = `${w.height}px`;
    w.pending = w.items.slice();
    schedulePaint(w);
  }

  function drawingOf(w) {
    if (!w.canvas) {
      w.canvas = document.createElement('canvas');
      w.canvas.className = 'drawing';
      w.client.insertBefore(w.canvas, w.client.firstChild);
      resize(w);
    }
    return w.canvas;
  }

  function clear(id) {
    const w = Minus.windows.get(id);
    if (!w?.canvas) return;
    w.items = [];
    w.pending = [{clear: true}];
    schedulePaint(w);
  }

  // Text in the window's back colour wipes every pixel its glyphs cover, of
  // whatever text lies beneath, as on the desktop. The record keeps what still
  // shows: a wipe takes the same text at the same place out of it, and stays in
  // it only while it still covers other text.
  function print(id, item) {
    const w = Minus.windows.get(id);
    if (!w) return;
    drawingOf(w);
    const samePlace = (i) => i.x === item.x && i.y === item.y && i.text === item.text && i.font === item.font;
    // The same text printed again where it stands changes nothing in the record.
    w.items = w.items.filter((i) => !samePlace(i) || (!item.wipe && (i.wipe || i.colour !== item.colour)));
    if (item.wipe) {
      const box = textBox(w, item);
      if (w.items.some((i) => !i.wipe && overlaps(textBox(w, i), box))) w.items.push(item);
    } else {
      w.items.push(item);
    }
    w.pending.push(item);
    schedulePaint(w);
  }

  function textBox(w, item) {
    if (!item.box) {
      const ctx = w.canvas.getContext('2d');
      ctx.font = item.font;
      const m = ctx.measureText(item.text);
      item.box = {
        x: item.x - 2,
        y: item.y - 2,
        w: m.width + 4,
        h: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent + 4,
      };
    }
    return item.box;
  }

  const overlaps = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

  function schedulePaint(w) {
    if (w.painting) return;
    w.painting = true;
    requestAnimationFrame(() => {
      w.painting = false;
      const k = Minus.stage.scale * (window.devicePixelRatio || 1);
      const ctx = w.canvas.getContext('2d');
      ctx.setTransform(k, 0, 0, k, 0, 0);
      ctx.textBaseline = 'top';
      for (const i of w.pending) {
        if (i.clear) {
          ctx.clearRect(0, 0, w.width, w.height);
          continue;
        }
        ctx.font = i.font;
        if (i.wipe) {
          // Taken away where the glyphs lie, their soft edges too: the
          // window's back colour shows through, and no ghost of a pixel stays.
          // Twice, so that what the first pass leaves of a soft edge goes too.
          ctx.globalCompositeOperation = 'destination-out';
          ctx.lineWidth = 3 / k;
          ctx.lineJoin = 'round';
          for (let pass = 0; pass < 2; ++pass) {
            ctx.strokeText(i.text, i.x, i.y);
            ctx.fillText(i.text, i.x, i.y);
          }
          ctx.globalCompositeOperation = 'source-over';
        } else {
          ctx.fillStyle = i.colour;
          ctx.fillText(i.text, i.x, i.y);
        }
      }
      w.pending = [];
    });
  }

  Minus.stage.onRescale(() => {
    for (const w of Minus.windows.all()) resize(w);
  });

  return {resize, clear, print};
})();
