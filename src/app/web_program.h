#pragma once
// The program in the page, for what is linked beside it (the tests' hooks).

namespace trainer {
class Form2;
}

// The trainer window, once the program runs.
const trainer::Form2* webTrainer();
