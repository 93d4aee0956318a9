#pragma once

namespace forms {

// Lets screen readers see a window's visible controls only, and a label as
// static text named by its caption.
void installAccessibility();

} // namespace forms
