#pragma once
// The two options every program of the product answers: "--help" (the usage
// on standard output, status 0) and "--version" (the program's product
// version, from its version file beside it, status 0; 1 when that file
// cannot be read). A program's own arguments are left to the program.

// When argv[1] is "--help" or "--version" and the only argument, answers it
// and gives the exit status; -1 otherwise (the program goes on). usage is the
// whole usage text, ending with a line break.
int VerlAnswerStandardOption(int argc, char** argv, const char* program, const char* usage);

// A refused command line: the reason and the usage on standard error;
// gives the exit status 2.
int VerlRefuseCommandLine(const char* program, const char* why, const char* usage);
