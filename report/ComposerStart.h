// What the report composer settles when it starts: the template named on
// its command line and the folder of its page files.
#pragma once

#include <string>
#include <vector>

namespace quarnel::report {

// The template path of the command line: the arguments after the program's
// name joined by one blank, taken as they are given (a quote in them is part
// of the name: the shell has removed the quoting already). The main program
// passes the path as one argument, which thus arrives whole; a path a shell
// split at its blanks into several arguments is joined again.
std::string CommandLineArgument(const std::vector<std::string>& arguments);

// The folder "Quarnel" in the user's private folder under the temporary
// folder (both mode 0700, refused when not the user's alone), and in it a
// new folder of this composer's own, so that two composers never write each
// other's page files; the folder names its composer (its process). The
// folders of composers that no longer run are removed first. Raises a
// ProgramError when a folder cannot be made.
std::string MakeWorkFolder(const std::string& temporaryFolder);

} // namespace quarnel::report
