#pragma once
#include <string>

// "_info": the project's name, the host's version and its language; the connection's greeting carries them.
std::string ComandaInfo();
