// Screens of the shell.
