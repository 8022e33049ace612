#pragma once
// The program's help text: how to start it and the scenario commands.
namespace program {

extern const char kAjutor[];

}  // namespace program
