// For the browser tests only, in the test build of the page: the windows' hidden
// state, read through the hooks the test build of the program exports.
'use strict';

Minus.test = {
  // The points and errors, shown and hidden.
  counters() {
    const [points, hiddenPoints, errors, hiddenErrors] = UTF8ToString(Module._minus_counters()).split('|');
    return {points, hiddenPoints, errors, hiddenErrors};
  },
  // The catching game's field: the cross, the digits still to catch and their
  // cells, in catching order.
  catchField() {
    const [cross, digits, cells] = UTF8ToString(Module._minus_catch_field()).split('|');
    const pair = (t) => t.split(',').map(Number);
    return {cross: pair(cross), digits, cells: cells ? cells.split(';').map(pair) : []};
  },
};
