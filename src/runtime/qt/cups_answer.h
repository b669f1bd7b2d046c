#pragma once
// Whether the print spooler refused the job just handed to it. Qt passes a page to
// CUPS and drops the spooler's answer (a queue set to refuse jobs, a scheduler
// that went away); libcups keeps the answer of the last request of this thread,
// so it can still be asked right after the page ends.

namespace rtqt {

// True when the last CUPS request of this thread failed; false when it succeeded
// or when no CUPS library is loaded, as when the page went to a file.
bool cupsRefusedLastRequest();

}  // namespace rtqt
