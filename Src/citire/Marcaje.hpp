#pragma once
// The element marks that show what complies and what does not. Main thread.

// Forgets the marks without touching the host's highlighting (the project changed).
void UitaMarcajele();
