#pragma once

// Main thread, from the service 'KRVU': opens the settings dialog of the tool a command activated.
void DeschideSetarileUneltei();
