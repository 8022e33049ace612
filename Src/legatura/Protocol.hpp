#pragma once

// Main thread: the open project changed (another project, a new one, a template): refreshes the project
// identity the connection sends to the service.
void AnuntaProiectulSchimbat();
