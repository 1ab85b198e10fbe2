#pragma once

// Names the desktop entry the program's windows belong to and gives them its icon, on the
// systems where the program itself has to (everywhere but Windows).
void setDesktopIdentity();
