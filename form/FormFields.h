#pragma once
// The main form's five edit fields as the toolkit holds them: the rule
// each one types under, and the entries read from the form when
// "Berechnen" is clicked.

#include "run/FormEntries.h"
#include "toolkit/Toolkit.h"

namespace varerazezidedev {

// The toolkit's rule for a field's input, the field's own (entryInputOf):
// capitals for the place name, digits only for the year, any text for the
// others.
EditRule editRuleOf(EntryField field);

// What the form holds now.
FormEntries readFormEntries(Toolkit& toolkit);

}  // namespace varerazezidedev
