#pragma once
// Every control a window declares must be in its control list, or no renderer
// ever shows it. The declarations are read from the window's header, as a
// person reads them: the members whose type is a control kind. Nothing in the
// program has to help, so the check costs the program nothing.

#include <set>
#include <string>
#include <vector>

#include "runtime/form.h"

namespace control_check {

// A file of the program's sources, by its path below src/; empty when it
// cannot be read.
std::string sourceText(const std::string& pathBelowSrc);

// The control kinds' struct names: the structs of the header that derive from
// Control.
std::set<std::string> controlTypes(const std::string& controlsHeader);

// The members of that class whose type is one of the control types, in the
// order they are declared; member functions returning a control are left out.
std::vector<std::string> declaredControls(const std::string& header, const std::string& className,
                                          const std::set<std::string>& types);

// Names every declared control that is not in the window's list, every listed
// control that no member of its name declares, and any name listed twice.
void expectEveryDeclaredControlListed(const rt::Form& form,
                                      const std::vector<std::string>& declared);

}  // namespace control_check
